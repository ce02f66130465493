// Extending a straight duct piece along a new segment.
#include "tarvo/duct/drag/extend_piece.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/whole_degrees.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"

#include <optional>
#include <string>

namespace {

// Replaces a straight piece by one that reaches the end of a new segment. The candidate is picked
// by direction, the start and the two insertion points are worked out from it, and the caller's
// builder makes the new piece. Only after that succeeds are the old piece's records and group
// carried over and the old piece erased, so a failed build leaves the old piece in place.
constexpr double kHalfTurnDeg = 180.0;
constexpr int kAnyPartClass = 0;

int FoldedDegrees(int angleDeg)
{
    return static_cast<int>(KXComn_AngleAptitude(static_cast<double>(angleDeg)));
}

struct PieceEnds {
    host::Point3d a;
    host::Point3d b;
};

// The ends of the straight piece when it runs along the direction, either way round.
std::optional<PieceEnds> EndsWhenRunningAlong(host::ObjectId piece, int directionDeg)
{
    PieceEnds ends;
    if (piece.IsNull() || RuleComn_rootPoint(piece, ends.a, ends.b, false) != 0)
        return std::nullopt;
    const int pieceDeg = tarvo::duct::WholeDirectionDegrees(ends.b, ends.a);
    // A piece drawn the opposite way round also matches. Adding the half turn can pass a full
    // circle, as in 270 + 180 = 450, so the sum is folded before it is compared.
    if (directionDeg == pieceDeg ||
        directionDeg == FoldedDegrees(pieceDeg + static_cast<int>(kHalfTurnDeg)))
        return ends;
    return std::nullopt;
}

host::Point3d FartherEnd(const PieceEnds& ends, const host::Point3d& from)
{
    // Starting at the far end keeps the old piece's whole length: with ends at 0 and 40 and a
    // segment ending at 100, the new piece runs from 0 to 100.
    return ends.b.DistanceTo(from) > ends.a.DistanceTo(from) ? ends.b : ends.a;
}

// A fitting at the point sets where the piece's block is inserted; another straight piece there
// leaves the point itself.
host::Point3d InsertionAt(const host::Point3d& point, host::ObjectId piece, int groupKind)
{
    host::ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(point, piece, touching, kAnyPartClass, groupKind);
    // Only the first part in the list decides, even when several touch the point.
    if (touching.empty() || tarvo::duct::PartNameOf(touching.front()).starts_with(L"RT"))
        return point;
    return RuleComn_getInsertPos(touching.front());
}

std::wstring WholeLengthText(double length)
{
    std::wstring text = tarvo::duct::RealPrecisionItem(L"", length);
    DuctCore_TrimDecimalText(text, true);
    return text;
}

}  // namespace

host::ObjectId DuctCore_ExtendPieceAlongSegment(DuctPieceBuilder builder, host::ObjectId first,
                                                host::ObjectId second, host::ObjectId& chosen,
                                                const host::Point3d& segmentStart,
                                                const host::Point3d& segmentEnd, bool farEnd,
                                                int groupKind)
{
    // Cleared first so that it stays null when neither candidate matches. When the builder fails
    // it still names the matched candidate, so the returned id, not this one, tells whether a
    // piece was built.
    chosen = host::ObjectId();
    const int segmentDeg = tarvo::duct::WholeDirectionDegrees(segmentEnd, segmentStart);
    std::optional<PieceEnds> ends = EndsWhenRunningAlong(first, segmentDeg);
    if (ends) {
        chosen = first;
    } else {
        ends = EndsWhenRunningAlong(second, segmentDeg);
        if (!ends)
            return host::ObjectId();
        chosen = second;
    }

    const host::Point3d start = farEnd ? FartherEnd(*ends, segmentEnd) : segmentStart;
    const host::Point3d startInsert = InsertionAt(start, chosen, groupKind);
    const host::Point3d endInsert = InsertionAt(segmentEnd, chosen, groupKind);

    host::ObjectId built;
    double length = 0.0;
    {
        // The line lives only inside this block, so the builder must not keep its address. A null
        // builder, a nonzero result and a null new id all count as failure.
        host::Line line(start, segmentEnd);
        if (builder == nullptr ||
            builder(chosen, &line, startInsert, endInsert, &built, &length) != 0 ||
            built.IsNull())
            return host::ObjectId();
    }

    host::StringList link;
    host::StringList attributes;
    // Both records must be read while the old piece still exists. The two flags remember which
    // were found, so that a record the old piece lacked is not written to the new one.
    const bool hasLink = hostutil::ReadXDataStrings(chosen, kxcomn::kLinkApp, link) ==
                         hostutil::XDataRead::Found;
    const bool hasAttributes =
        hostutil::ReadXDataStrings(chosen, kxcomn::kAttributeApp, attributes) ==
        hostutil::XDataRead::Found;
    const host::ObjectId group = RuleComn_getGroupID(chosen, groupKind);
    // The new piece joins the group before the old one is erased; a piece without a group is still
    // replaced.
    if (!group.IsNull()) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(group, built, groupName);
    }
    (void)RuleComn_eraseAll(chosen);

    if (hasLink)
        (void)hostutil::WriteXDataStrings(built, kxcomn::kLinkApp, link);
    if (hasAttributes) {
        // The other attributes are copied as they were, but the length has to be the one the
        // builder reported, since the old value describes the shorter piece.
        CAttributeData attributeData;
        (void)attributeData.SetAtAtt(&attributes, L"S304", WholeLengthText(length));
        (void)hostutil::WriteXDataStrings(built, kxcomn::kAttributeApp, attributes);
    }
    return built;
}
