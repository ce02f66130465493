// A flexible-duct route piece remade to end at a new point.
#include "tarvo/flexduct/flex_piece_reshape.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <optional>
#include <string>

namespace {

// Replaces one of two route pieces with a new one that ends at a given point. The direction from p
// to q picks the piece, a caller's maker draws the replacement, and group, link and attributes are
// carried over from the old piece. What is to be carried over is read before the old piece is
// erased, and the erasing waits until the maker has succeeded, so a failed attempt leaves the old
// piece in place.
constexpr int kReshapeAnyClass = 0;

// The direction from a to b in whole degrees [0, 360).
int ReshapeWholeDegrees(const host::Point3d& a, const host::Point3d& b)
{
    return static_cast<int>(
        KXComn_AngleAptitude(KxComn_C4O5I(host::RadToDeg(host::AngleOf(a, b)))));
}

bool ReshapeRunsAlong(int direction, int pieceDirection)
{
    // A piece may be drawn either way round, so the opposite direction counts too: for a piece at
    // 270, (270 + 180) % 360 = 90 also matches.
    return direction == pieceDirection || direction == (pieceDirection + 180) % 360;
}

struct ReshapeLine {
    host::Point3d start;
    host::Point3d end;
};

std::optional<ReshapeLine> ReshapeRouteLine(host::ObjectId piece)
{
    ReshapeLine line;
    // A null id or a piece without a route line gives no value, which the caller treats as "does
    // not fit".
    if (piece.IsNull() || RuleComn_rootPoint(piece, line.start, line.end, false) != 0)
        return std::nullopt;
    return line;
}

// The point handed to the maker for the piece's end at point: the insertion point of the first
// part joined there in the group when that part is no route piece.
host::Point3d ReshapeMeasurePoint(host::ObjectId piece, const host::Point3d& point, int groupKind)
{
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(point, piece, joined, kReshapeAnyClass, groupKind);
    wchar_t name[260] = {};
    // Only the first joined part is looked at. If its name cannot be read it counts as a fitting,
    // and if it cannot be opened the plain point is used.
    if (joined.empty() || (KxComn_GetIDByBlockName(joined.front(), name) == 0 &&
                           host::StartsWithCaseless(name, L"RT")))
        return point;
    auto reference = host::OpenForRead<host::BlockReference>(joined.front());
    return reference ? reference->Position() : point;
}

}  // namespace

host::ObjectId KDuctCore_ReshapeRoutePiece(host::ObjectId& made, KDuctLineMaker maker,
                                           host::ObjectId pieceA, host::ObjectId pieceB,
                                           host::ObjectId& chosen, const host::Point3d& p,
                                           const host::Point3d& q, bool farEnd, int groupKind)
{
    // Cleared at once, so every early return hands back a null id.
    made = {};
    const int direction = ReshapeWholeDegrees(p, q);
    std::optional<ReshapeLine> line = ReshapeRouteLine(pieceA);
    host::ObjectId piece = pieceA;
    // pieceA has priority; pieceB is tried only when pieceA has no line or runs another way.
    if (!line || !ReshapeRunsAlong(direction, ReshapeWholeDegrees(line->start, line->end))) {
        line = ReshapeRouteLine(pieceB);
        piece = pieceB;
        if (!line || !ReshapeRunsAlong(direction, ReshapeWholeDegrees(line->start, line->end))) {
            chosen = {};
            return made;
        }
    }
    // Set before the maker is tested, so a call without a maker still tells which piece fits.
    chosen = piece;
    if (maker == nullptr)
        return made;
    // With farEnd the old end farther from q stays fixed: ends at 0 and 1000 with q at 1500 start
    // the new axis at 0. Equal distances take the line's end.
    const host::Point3d start =
        !farEnd ? p
                : (line->start.DistanceTo(q) > line->end.DistanceTo(q) ? line->start : line->end);
    const host::Point3d end = q;
    const host::Point3d measureStart = ReshapeMeasurePoint(piece, start, groupKind);
    const host::Point3d measureEnd = ReshapeMeasurePoint(piece, end, groupKind);
    // Read before the old piece goes: the new one takes them over.
    const std::optional<host::StringList> link = hostutil::XDataStrings(piece, L"KX_LINK");
    std::optional<host::StringList> attributes = hostutil::XDataStrings(piece, L"KX_ATTR");
    const host::ObjectId group = RuleComn_getGroupID(piece, groupKind);
    host::Line axis(start, end);  // outside the drawing: gone with this call
    host::ObjectId rebuilt;
    double length = 0.0;
    // Success needs both a result of 0 and an id. Until here nothing has been erased by this
    // function.
    if (maker(piece, &axis, measureStart, measureEnd, &rebuilt, &length) != 0 || rebuilt.IsNull())
        return made;
    if (!group.IsNull()) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(group, rebuilt, groupName);
    }
    (void)RuleComn_eraseAll(piece);
    if (link)
        (void)hostutil::WriteXDataStrings(rebuilt, L"KX_LINK", *link);
    if (attributes) {
        // The copied S304 still holds the old length, so the new one is put in before writing;
        // 1250 is stored as "1250.000000".
        CAttributeData items;
        (void)items.SetAtAtt(&*attributes, L"S304", host::Format(L"%lf", length));
        (void)hostutil::WriteXDataStrings(rebuilt, L"KX_ATTR", *attributes);
    }
    made = rebuilt;
    return made;
}
