// Rack strips joined to their neighbours' sections.
#include "tarvo/routeedit/section/rack_strip_join.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/rack/rack_route_mark.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"
#include "tarvo/routeedit/section/rack_fitting_section.h"
#include "tarvo/routeedit/section/rack_piece_section.h"
#include "tarvo/routeedit/section/rack_section_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace rack_strip_join {

// The strips' neighbours are found among the parts of duct routes joined at their ends, as the
// section drawing links them.
constexpr int kJoinRouteKind = 2;
// A join line of this length or less gets no strip.
constexpr double kShortestLine = 0.5;

// One strip to be made. from and to are the ends it is drawn between; m0 and m1 are the length
// points belonging to from and to, and the recorded length is measured between them. The two pairs
// can differ, so whoever turns the line round must swap both.
struct JoinLine {
    host::Point3d from;
    host::Point3d to;
    host::Point3d m0;
    host::Point3d m1;
};

// The section's connection point that the piece's route line reaches at point; none when the
// section has no readable connection points.
std::optional<host::Point3d> SectionPointFor(host::ObjectId piece, host::ObjectId section,
                                             host::Point3d point)
{
    // The call's return value is ignored; a point preset to NaN shows afterwards whether the call
    // wrote one.
    const double none = std::numeric_limits<double>::quiet_NaN();
    host::Point3d out(none, none, none);
    (void)RuleComn_rootReplace2(piece, section, out, &point, kJoinRouteKind);
    if (std::isnan(out.x))
        return std::nullopt;
    return out;
}

// The point a length point takes from the first part joined at point: point itself for
// equipment ("KK" parts) or when nothing is joined there, else that part's position.
host::Point3d AnchorAt(host::ObjectId piece, const host::Point3d& point)
{
    // Only the first joined part is looked at, even when several meet at the point.
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(point, piece, joined, 0, kJoinRouteKind);
    if (joined.empty() || tarvo::PartNameOf(joined.front()).starts_with(L"KK"))
        return point;
    return RuleComn_getInsertPos(joined.front());
}

// Decides by block name alone whether MakeRackStripPiece makes anything; a part that cannot be
// opened as a block reference counts as no strip.
bool IsStripPiece(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    return reference && reference->BlockName().starts_with(L"RTM");
}

// The new lines of a join, by the number of the piece's free ends.
std::vector<JoinLine> JoinLines(host::ObjectId piece, host::ObjectId section,
                                const host::Point3d& e, const host::Point3d& f)
{
    host::Extents3d box;
    (void)KxComn_getBlockRefGeomExtents(section, box, host::Matrix3d::Identity(), 0);
    host::Point3d h;
    host::Point3d g;
    // The count selects the case below; g is read only when the count is 1.
    const int freeEnds = RuleComn_isRootParts(piece, 0, &h, &g, kJoinRouteKind, L"RT", nullptr,
                                              nullptr);
    const host::Point3d at = RuleComn_getInsertPos(section);
    std::vector<JoinLine> lines;
    // Adds a line only when the section yields a connection point, so a case may end with no line
    // at all.
    const auto toSection = [&](const host::Point3d& start, const host::Point3d& m0) {
        if (const auto end = SectionPointFor(piece, section, start))
            lines.push_back({start, *end, m0, at});
    };
    switch (freeEnds) {
    case -1:
        // The end inside the section's box is the one to be replaced, so the new line starts at
        // the opposite end: with e inside, it runs from f to the section.
        if (RuleComn_PtInRect(box, e) == 1)
            toSection(f, AnchorAt(piece, f));
        else
            toSection(e, AnchorAt(piece, e));
        break;
    case 1: {
        // The connection point nearest g stands in when the route line finds none; if that is
        // missing too, no line is made.
        std::optional<host::Point3d> end = SectionPointFor(piece, section, g);
        if (!end)
            end = tarvo::section::duct::NearestConnectPoint(section, g);
        if (end)
            lines.push_back({g, *end, AnchorAt(piece, g), at});
        break;
    }
    case 0:
        // Joined at both ends: the strip is cut where the section stands, one line each side.
        toSection(e, AnchorAt(piece, e));
        // This half runs from the section out to f, so the section's position comes first among
        // its length points. Either half may be missing without stopping the other.
        if (const auto start = SectionPointFor(piece, section, f))
            lines.push_back({*start, f, at, AnchorAt(piece, f)});
        break;
    default: {
        // Here the line starts where e-f meets the section's box, and that crossing also serves as
        // its first length point.
        const host::Point3d crossing = RuleComn_IntersectPoint(box, e, f, section);
        toSection(crossing, crossing);
        break;
    }
    }
    return lines;
}

}  // namespace rack_strip_join

namespace tarvo::section::rack {

// Draws the strip into a new route mark block, then adds that block to model space. The part
// itself is only read, for its block name, layer, colour and link flag; erasing it is left to the
// caller.
int MakeRackStripPiece(host::ObjectId part, const host::Point3d& start, const host::Point3d& end,
                       const host::Point3d& m0, const host::Point3d& m1, double size,
                       host::ObjectId& piece, double& length, int angleMark)
{
    // Cleared first, so each way of failing below leaves a null piece and length 0; callers must
    // test piece, since the return value is always 0.
    piece = {};
    length = 0.0;
    if (rack_strip_join::IsStripPiece(part)) {
        std::wstring layer;
        int colour = 256;
        // When the layer and colour cannot be read, the strip is still made and keeps those of the
        // new block.
        const bool styled = DuctCore_GetBlockLayerColor(part, layer, colour) == 0;
        host::BlockReference* mark = nullptr;
        if (tarvo::rack::MakeRouteMarkBlock(mark) == 0 && mark != nullptr) {
            // Takes ownership at once, so the block is freed if the drawing fails.
            std::unique_ptr<host::BlockReference> owned(mark);
            // Either the run's end-on mode or an angle mark gives mode 3; all other strip modes
            // are drawn as 1.
            const int mode = RackSections().stripMode == 3 || angleMark != 0 ? 3 : 1;
            if (DrawRackPieceStrip(GetRackLinkFlag(part), mode, start, end, m0, m1, owned.get(),
                                   size, angleMark) == 0) {
                if (styled) {
                    (void)owned->SetLayer(layer);
                    (void)owned->SetColorIndex(colour);
                }
                // Ownership passes to the database here. The length is set only for a strip that
                // was really added, and comes from the length points, not from start and end.
                if (tarvo::section::duct::AddToModelSpace(std::move(owned), piece))
                    length = KxComn_C4O5I(m0.DistanceTo(m1));
                else
                    piece = {};
            }
        }
    }
    // The letter comes from the shared state, so the current view's letter must be set before a
    // strip is made.
    if (host::Database* db = host::WorkingDatabase(); db != nullptr && !piece.IsNull())
        (void)KxceComn_HideUnderPart(piece, RackSections().letter.c_str(), *db);
    return 0;
}

// Makes the new strips first and erases the old piece only once at least one exists. The piece's
// records and group are read before the erasure, because the new strips take them over.
int JoinRackStripToSection(host::ObjectId piece, host::ObjectId section,
                           host::ObjectIdList& newPieces, double size, int angleMark)
{
    using namespace rack_strip_join;
    newPieces.clear();
    host::Point3d e;
    host::Point3d f;
    if (RuleComn_rootPoint(piece, e, f, false) != 0)
        return -1;
    std::vector<double> lengths;
    for (JoinLine line : JoinLines(piece, section, e, f)) {
        // Also drops lines whose two ends coincide, which have no direction to compare below.
        if (line.from.DistanceTo(line.to) <= kShortestLine)
            continue;
        // Keeps the direction of the old strip. With e inside the section's box, for example, the
        // line was built from f and runs against e-f, so its ends and its length points are
        // swapped together.
        if (!RuleComn_isDirection(line.from, line.to, e, f, false)) {
            std::swap(line.from, line.to);
            std::swap(line.m0, line.m1);
        }
        host::ObjectId strip;
        double length = 0.0;
        (void)MakeRackStripPiece(piece, line.from, line.to, line.m0, line.m1, size, strip, length,
                                 angleMark);
        if (strip.IsNull())
            continue;
        // Strips and lengths are appended together, and only for strips that were made, so the
        // same index fits both lists further down.
        newPieces.push_back(strip);
        lengths.push_back(length);
    }
    // Nothing has been changed on the old piece up to here, so it stays in the drawing when no
    // strip was made.
    if (newPieces.empty())
        return -1;
    // A missing record becomes an empty list and is written to the new strips as such.
    const host::StringList link = hostutil::XDataStrings(piece, L"KX_LINK").value_or(host::StringList{});
    const host::StringList attributes =
        hostutil::XDataStrings(piece, L"KX_ATTR").value_or(host::StringList{});
    const host::StringList report =
        hostutil::XDataStrings(piece, L"KX_REPORT").value_or(host::StringList{});
    const host::ObjectId group = RuleComn_getGroupID(piece, kJoinRouteKind);
    // The piece leaves its group before it is erased; without a group the new strips are simply
    // not grouped.
    if (!group.IsNull())
        (void)RootComn_DelGroupMember(group, piece);
    (void)RuleComn_eraseAll(piece);
    for (std::size_t i = 0; i < newPieces.size(); ++i) {
        const host::ObjectId strip = newPieces[i];
        if (!group.IsNull()) {
            std::wstring groupName;
            (void)RootComn_AddGroupMember(group, strip, groupName);
        }
        // A fresh copy for each strip, since S304 differs: a piece cut in two gives two strips
        // with the same records but their own lengths.
        host::StringList own = attributes;
        CAttributeData editor;
        (void)editor.SetAtAtt(&own, L"S304", host::Format(L"%lf", lengths[i]));
        (void)hostutil::WriteXDataStrings(strip, L"KX_LINK", link);
        (void)hostutil::WriteXDataStrings(strip, L"KX_ATTR", own);
        (void)hostutil::WriteXDataStrings(strip, L"KX_REPORT", report);
    }
    return 0;
}

bool IsEquipmentOnVerticalPiece(host::ObjectId part, host::ObjectId piece)
{
    if (DuctCore_GetPartKindDetail(part) != 0 || DuctCore_GetPartKindDetail(piece) != 1)
        return false;
    host::ObjectId probe = piece;
    std::vector<host::Point3d> points;
    // Fewer than two connection points give no direction, so the answer is false.
    if (KxComn_GetConnectPoint(probe, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return false;
    const double deg = std::atan2(points[1].y - points[0].y, points[1].x - points[0].x) * 180.0 /
                       3.141592653589793;
    // Rounds to whole degrees and brings the angle into 0 to 359: -90 becomes 270, and 89.6
    // becomes 90 and so still counts as vertical.
    const int whole = ((static_cast<int>(KxComn_C4O5I(deg)) % 360) + 360) % 360;
    return whole == 90 || whole == 270;
}

}  // namespace tarvo::section::rack
