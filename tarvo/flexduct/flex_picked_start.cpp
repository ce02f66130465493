// The start of a flexible-duct route from a picked piece, and the length items of its pieces.
#include "tarvo/flexduct/flex_picked_start.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/kduct/kduct_join_checks.h"
#include "tarvo/duct/drag/piece_end_section.h"
#include "tarvo/flexduct/kduct/kduct_linked_ops.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/preview/flex_piece_updaters.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"
#include "tarvo/flexduct/preview/flex_updater_frame.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "host/base/text.h"
#include "host/geom/angles.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Finds where a new route leaves a picked piece and draws its first preview, and later writes the
// length item of a route's straight pieces. Both jobs rest on the same question: which blocks of
// the route group sit at an end of a piece. An end without blocks is free, which decides the start
// point; an end with a block is measured to that block's insertion point. The start also sets
// values in the shared engine state, and the length step reads the section shape and height from
// that state.
constexpr int kFlexDuctRouteKind = 2;
constexpr int kEquipmentKind = 0;
constexpr int kStraightPreview = 0;
constexpr int kTeePreview = 1;

// The blocks of the group, other than the part itself, with a connection point at point.
host::ObjectIdList BlocksAt(host::ObjectId group, host::ObjectId part, const host::Point3d& point)
{
    host::ObjectIdList found;
    int count = 0;
    (void)RootComn_GetConnectBlock5(group, part, point, found, &count, 0, 0);
    // The part itself is taken out, so an empty result means that nothing else is joined at this
    // point.
    std::erase(found, part);
    return found;
}

const host::Point3d& NearerEnd(const host::Point3d& foot, const host::Point3d& p1,
                               const host::Point3d& p2)
{
    // On equal distances the second end is returned.
    return foot.DistanceTo(p1) < foot.DistanceTo(p2) ? p1 : p2;
}

}  // namespace

int KDuctCore_StartFromPiece(int flag, dragdata* data, host::Point3d& start, CDrag* drag,
                             CKDuctView& palette, host::Point3d& base,
                             const host::Point3d& cursor)
{
    if (data == nullptr || drag == nullptr || data->locate.ids.empty())
        return 0;
    const host::ObjectId piece = data->locate.ids.front();
    auto& engine = tarvo::duct::flex::KDuctEngine();
    // These two values are set before the checks below, so they stay set even when the function
    // returns early. The level loses its fraction in the cast.
    engine.startFromPiece = 1;
    engine.startPieceLevel = static_cast<int>(KDuctCore_GetLevelS401(piece, nullptr));
    const std::vector<host::Point3d> ends = KDuctCore_ConnectPointsOf(piece);
    if (ends.size() < 2)
        return 0;
    const host::Point3d& p1 = ends[0];
    const host::Point3d& p2 = ends[1];
    host::Point3d foot;
    (void)KDuctCore_PerpendicularFoot(drag->m_basePoint, p1, p2, foot);
    // Set before the kind check, so a piece that is not of the route kind still hands back the
    // foot, though no preview is drawn.
    start = base = foot;
    int routeKind = -1;
    if (RootComn_GetBlockRootKind(piece, routeKind) != 0 || routeKind != kFlexDuctRouteKind)
        return 0;
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(piece, count, groups, names, kinds, kFlexDuctRouteKind, 0);
    int previewKind = kStraightPreview;
    if (groups.empty()) {
        start = base = NearerEnd(foot, p1, p2);
    } else {
        int shape = 0;
        double width = 0.0, height = 0.0, diameter = 0.0, level = 0.0;
        (void)KDuctCore_GetRouteShapeSize(piece, shape, width, height, diameter, level);
        (void)KDuctCore_SetPartTablePath(piece, shape, width, height, diameter, level);
        const host::ObjectId group = groups.front();
        host::ObjectIdList connected;
        int connectedCount = 0;
        (void)RootComn_GetConnectBlock3(group, piece, connected, &connectedCount, 0, 0);
        // Without this the piece could count as its own neighbour and n would be too high.
        std::erase(connected, piece);
        const std::size_t n = connected.size();
        // Several neighbours may all sit at one end, so the ends are tested one by one. With flag
        // set, two neighbours at p1 and none at p2 give start p2 and the straight preview;
        // neighbours at both ends give the tee at the foot. With flag clear it is the tee in every
        // case, even without neighbours. base remains the foot here.
        if (n > 1 || flag == 0) {
            const bool atFirst = !BlocksAt(group, piece, p1).empty();
            const bool atSecond = !BlocksAt(group, piece, p2).empty();
            if (flag != 0 && (!atFirst || !atSecond))
                start = atFirst ? p2 : (atSecond ? p1 : foot);
            else
                previewKind = kTeePreview;
        } else if (n == 1) {
            // The neighbour's nearest connection point is measured from both ends and the farther
            // end wins. With distances of 0 from p1 and 500 from p2 the route starts at p2; a tie
            // gives p1.
            host::Point3d near1, near2;
            double toFirst = 0.0, toSecond = 0.0;
            (void)RootComn_GetNearConnectPoint(connected.front(), p1, near1, toFirst);
            (void)RootComn_GetNearConnectPoint(connected.front(), p2, near2, toSecond);
            start = toFirst >= toSecond ? p1 : p2;
        } else {
            start = base = NearerEnd(foot, p1, p2);
        }
    }
    // The order is fixed: start, the two ends, base, then cursor.
    const host::Point3d points[5] = {start, p1, p2, base, cursor};
    (void)KDuctCore_DrawRoutePreview(previewKind, data, points, 5, palette);
    return 0;
}

namespace {

// The end point moved to the insertion point of the group's block connected there.
host::Point3d ToConnectedBlock(host::ObjectId group, host::ObjectId piece,
                               const host::Point3d& end)
{
    const host::ObjectIdList blocks = BlocksAt(group, piece, end);
    host::Point3d origin = end;
    // A failed read may have changed origin, so it is set back to the end point.
    if (!blocks.empty() && RootComn_GetOriginPoint(blocks.front(), origin) != 0)
        origin = end;
    return origin;
}

int KindAt(const host::ObjectIdList& pieces, std::size_t index)
{
    // -1 stands for "no such piece" and equals neither of the kinds compared below.
    return index < pieces.size() ? KDuctCore_GetPartKind(pieces[index]) : -1;
}

}  // namespace

void KDuctCore_WritePieceLengths(const host::ObjectIdList& pieces)
{
    host::ObjectId group;
    for (const host::ObjectId piece : pieces) {
        // The first piece that has a route group supplies the group for the whole list. Finding
        // one also proves the list is not empty, so n - 1 below cannot wrap.
        group = RootComn_GetRootGroups2(piece, kFlexDuctRouteKind);
        if (!group.IsNull())
            break;
    }
    if (group.IsNull())
        return;
    const std::size_t n = pieces.size();
    const int first = KindAt(pieces, 0);
    const int third = n < 3 ? -1 : KindAt(pieces, 2);
    const int last = KindAt(pieces, n - 1);
    const int thirdFromLast = n < 3 ? -1 : KindAt(pieces, n - 3);
    const auto& engine = tarvo::duct::flex::KDuctEngine();
    const bool rectangularSection =
        tarvo::duct::InLinkedSection() && engine.rectangularRoute == 1;
    // Whole division: a height of 255 gives 127.
    const int halfHeight = engine.shown.height / 2;
    const bool startsAtEquipment = first == kEquipmentKind && third != kEquipmentKind;
    for (std::size_t i = 0; i < n; ++i) {
        const host::ObjectId piece = pieces[i];
        if (!host::StartsWithCaseless(tarvo::duct::PartNameOf(piece), L"RT"))
            continue;
        const std::vector<host::Point3d> ends = KDuctCore_ConnectPointsOf(piece);
        if (ends.size() < 2)
            continue;
        const host::Point3d p1 = ToConnectedBlock(group, piece, ends[0]);
        const host::Point3d p2 = ToConnectedBlock(group, piece, ends[1]);
        double length = std::floor(p1.DistanceTo(p2) + 0.5);
        // The end piece is the last one, or the one before it when the route finishes at
        // equipment. For n = 4 with equipment last, that is index 2.
        bool endPiece = i == n - 1 || (last == kEquipmentKind && i + 2 == n);
        // With three pieces and equipment at both ends, the middle piece keeps its measured
        // length.
        if (n == 3 && last == kEquipmentKind && thirdFromLast == kEquipmentKind)
            endPiece = false;
        // A longer route that begins at equipment is not adjusted either, provided its third piece
        // is not equipment.
        if (startsAtEquipment && n > 3)
            endPiece = false;
        const double direction = tarvo::flexduct::preview::WholeDegrees(p1, p2);
        bool adjusted = false;
        if (endPiece && rectangularSection &&
            (n < 2 || KDuctCore_GetPartKindDetail(pieces[n - 2]) != 0)) {
            // Exact comparison works because the direction is in whole degrees. At a height of
            // 250, a length of 1000 becomes 875 at 270 degrees and 1125 at 90.
            if (direction == 270.0) {
                length -= halfHeight;
                adjusted = true;
            } else if (direction == 90.0) {
                length += halfHeight;
                adjusted = true;
            }
        }
        (void)KDuctCore_SetAttrInt(piece, length, L"S304");
        // The counterpart is written only when the length was changed here.
        if (adjusted)
            KDuctCore_SetPlaneAttrValue(piece, length, L"S304");
        // Only the second piece, and only when it is not vertical, passes a level to its
        // counterpart: 3000 with a height of 250 gives 2875. The piece's own S401 is not touched.
        if (i == 1 && rectangularSection && direction != 270.0 &&
            direction != 90.0)
            KDuctCore_SetPlaneAttrValue(piece, KDuctCore_GetLevelS401(piece, nullptr) - halfHeight,
                                        L"S401");
    }
}
