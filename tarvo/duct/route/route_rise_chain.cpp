// The 2D repair of a route that follows a 3D rise (route_rise_chain.h).
#include "tarvo/duct/route/route_rise_chain.h"

#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/geom/point_vector.h"

#include <algorithm>
#include <vector>

namespace tarvo::duct {
namespace {

// Rebuilds straight duct pieces in the 2D plan after a 3D rise. The repair first treats the last
// two pieces of the list, then walks through the route's group from fitting to fitting until it
// meets a straight piece, which is rebuilt if it carries 3D rotation data. A rebuild yields a new
// id, so each routine writes it back over the old one in its caller's variables or list.
constexpr int kRiseChainStraight = 1;
constexpr int kRiseChainRouteKind = 2;
constexpr int kRiseChainBetweenPoints = 0;  // the rebuilt line runs from the first point given

host::Point3d MidpointOf(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

// The piece rebuilt along from-to; the null id when that fails.
host::ObjectId RebuildRiseChainPiece(host::ObjectId piece, const host::Point3d& from,
                                     const host::Point3d& to)
{
    const host::ObjectId rebuilt =
        RuleComn_rootMerge(&DuctCore_RebuildPieceFromLine, piece, from, to, kRiseChainBetweenPoints,
                           kRiseChainRouteKind);
    // Only a piece that was really rebuilt is drawn again; callers test for the null id and keep
    // their old one.
    if (!rebuilt.IsNull())
        DuctCore_Draw3DInPlan(rebuilt, k3DChangedObject, 0);
    return rebuilt;
}

}  // namespace

void RepairRiseChain(host::ObjectIdList& pieces, const tarvo::duct::DuctPaletteModel& palette)
{
    // Runs only with the option on, a stored rotation in at least one of the two values, and three
    // pieces or more.
    if (!DuctOptions().special3dAdjust2d ||
        (palette.m_stored3dRotation[0] == 0.0 && palette.m_stored3dRotation[1] == 0.0) ||
        pieces.size() <= 2)
        return;
    const std::size_t n = pieces.size();
    (void)DuctCore_FixRiseChainEnd(pieces[n - 1], pieces[n - 2]);

    // Read after the call above, which may have put a new id into this slot.
    const host::ObjectId last = pieces[n - 1];
    const std::vector<host::Point3d> lastPoints = PartPointsOn(last);
    if (lastPoints.size() < 2)
        return;
    host::Point3d at;
    // The walk starts at the connection point of the piece before the last that lies away from the
    // last part.
    if (KxComn_GetFarConnectPoint(pieces[n - 2], MidpointOf(lastPoints[0], lastPoints[1]), at) != 0)
        return;
    const host::ObjectId group = RuleComn_getGroupID(last, kRiseChainRouteKind);
    int members = 0;
    if (group.IsNull() || RootComn_GetGroupSize(group, members) != 0)
        return;
    host::ObjectId from = pieces[n - 2];
    // The group's size limits the walk, so a route that closes on itself cannot keep it going
    // forever.
    for (int step = 0; step < members; ++step) {
        host::ObjectIdList found;
        int count = 0;
        if (RootComn_GetConnectBlock5(group, from, at, found, &count, 0, 0) != 0)
            return;
        // Leaving out the part just passed and the last one keeps the walk from turning back.
        const auto next = std::find_if(found.begin(), found.end(),
                                       [&](host::ObjectId id) { return id != from && id != last; });
        if (next == found.end())
            return;
        if (DuctCore_GetPartKind(*next) == kRiseChainStraight) {
            if (HasRotate3DData(*next) != 0) {
                host::ObjectIdList chain{*next};
                host::ObjectIdList rebuilt;
                // The call swaps the id inside chain while next still holds the old one, which is
                // what the list is searched for.
                if (DuctCore_FixRiseChainPiece(chain, rebuilt) != 0)
                    std::replace(pieces.begin(), pieces.end(), *next, chain.front());
            }
            // The first straight piece ends the walk, whether or not it was rebuilt.
            return;
        }
        host::Point3d beyond;
        if (KxComn_GetFarConnectPoint(*next, at, beyond) != 0)
            return;
        at = beyond;
        from = *next;
    }
}

}  // namespace tarvo::duct

int DuctCore_FixRiseChainEnd(host::ObjectId& first, host::ObjectId& second)
{
    using namespace tarvo::duct;
    const bool firstStraight = DuctCore_GetPartKind(first) == kRiseChainStraight;
    const bool secondStraight = DuctCore_GetPartKind(second) == kRiseChainStraight;
    // Exactly one of the two must be straight; two straight pieces or two fittings are left alone.
    if (firstStraight == secondStraight)
        return 0;
    // A reference, so the rebuilt id assigned at the end reaches the caller's variable.
    host::ObjectId& piece = firstStraight ? first : second;
    const host::ObjectId fitting = firstStraight ? second : first;
    if (DuctCore_GetPartKind(fitting) < 0)
        return 0;
    const std::vector<host::Point3d> points = PartPointsOn(piece);
    if (points.size() < 2)
        return 0;
    host::Point3d far;
    if (KxComn_GetFarConnectPoint(fitting, MidpointOf(points[0], points[1]), far) != 0)
        return 0;
    // The end farther from the fitting's point stays fixed. With ends at 0 and 1000 and the point
    // at 1100, the line runs from 0 to 1100; on a tie the first end stays.
    const host::Point3d from =
        points[0].DistanceTo(far) >= points[1].DistanceTo(far) ? points[0] : points[1];
    const host::ObjectId rebuilt = RebuildRiseChainPiece(piece, from, far);
    if (rebuilt.IsNull())
        return 0;
    piece = rebuilt;
    return 1;
}

int DuctCore_FixRiseChainPiece(host::ObjectIdList& pieces, host::ObjectIdList& rebuilt)
{
    using namespace tarvo::duct;
    rebuilt.clear();
    for (host::ObjectId& piece : pieces) {
        if (DuctCore_GetPartKind(piece) != kRiseChainStraight)
            continue;
        const std::vector<host::Point3d> points = PartPointsOn(piece);
        if (points.size() < 2)
            continue;
        // Uses the piece's own two points, so its line stays where it was while the piece is made
        // anew.
        const host::ObjectId made = RebuildRiseChainPiece(piece, points[0], points[1]);
        if (made.IsNull())
            continue;
        piece = made;
        rebuilt.push_back(made);
    }
    // Pieces that are not straight, lack points or fail to rebuild are skipped and not counted; 0
    // means the list is unchanged.
    return static_cast<int>(rebuilt.size());
}
