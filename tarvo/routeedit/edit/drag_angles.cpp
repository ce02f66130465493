// Drag directions, in-line tests and part turning of the route-edit drag.
#include "tarvo/routeedit/edit/drag_angles.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <array>
#include <cmath>
#include <cwchar>
#include <numbers>

namespace tarvo::routeedit {
namespace {

// Part classes of the connected-part searches.
constexpr int kAnyClass = 0;
constexpr int kRoutePieceClass = 1;
constexpr int kFittingClass = 2;
constexpr int kWiringKind = 3;
// Part types by part name.
constexpr int kBendType = 2;
constexpr int kRiserBendType = 10;

constexpr int kEquipmentKind = 0;

double Normalised(double angleDeg)
{
    return KXComn_AngleAptitude(angleDeg);
}

// A piece's direction through its first two connection points, rounded to 0.001 and normalised;
// 0 when it has fewer.
double PieceAngle(host::ObjectId piece)
{
    double angle = 0.0;
    (void)PartAngleFromConnectPoints(piece, angle);
    return angle;
}

// Direction from a to b, degrees in [0, 360).
double Direction(const host::Point3d& a, const host::Point3d& b)
{
    // The helper takes the far point first, so a and b go in swapped; in the plain order each
    // direction would come out turned by 180 degrees.
    return RootComn_Get2PointAngle(b, a);
}

// The comparison is exact, so both angles must already be rounded, and the reference normalised,
// since only the angle is reversed. With reference 90 a piece at 270 matches, because 270 + 180 =
// 450 comes back as 90, while one at 90.001 does not.
bool IsAlongOrOpposite(double angle, double reference)
{
    return angle == reference || Normalised(angle + 180.0) == reference;
}

// The route pieces reached through the fittings and symbols connected to the part.
host::ObjectIdList PiecesThroughFittings(host::ObjectId group, host::ObjectId part)
{
    host::ObjectIdList fittings;
    (void)RootComn_GetConnectBlock3(group, part, fittings, nullptr, kFittingClass, 0);
    for (std::size_t i = 0; i < fittings.size(); ++i) {  // grows while it is walked
        host::ObjectIdList next;
        (void)RootComn_GetConnectBlock3(group, fittings[i], next, nullptr, kFittingClass, 0);
        // Ids already listed are not added again, so a closed ring of fittings ends the walk
        // instead of running for ever.
        IdArray_AppendUnique(fittings, next);
    }
    host::ObjectIdList pieces;
    // The list runs outwards from the part, so pieces at its nearest fittings come first.
    // DragAngleFromRoutes uses just the front one and depends on this order.
    for (const host::ObjectId fitting : fittings) {
        host::ObjectIdList found;
        (void)RootComn_GetConnectBlock3(group, fitting, found, nullptr, kRoutePieceClass, 0);
        IdArray_AppendUnique(pieces, found);
    }
    return pieces;
}

// The first two connection points, the origin for those missing.
std::array<host::Point3d, 2> FirstTwoPoints(host::ObjectId part)
{
    const std::vector<host::Point3d> points = ConnectPointsOfPart(part);
    std::array<host::Point3d, 2> ends{};
    for (std::size_t i = 0; i < points.size() && i < ends.size(); ++i)
        ends[i] = points[i];
    return ends;
}

}  // namespace

int DragAngleFromRoutes(host::ObjectId group, host::ObjectId part, double& angleDeg)
{
    host::ObjectIdList pieces;
    if (tarvo::RouteKindOf(part) == kEquipmentKind)
        (void)RootComn_GetConnectBlock3(group, part, pieces, nullptr, kRoutePieceClass, 0);
    else
        (void)RootComn_GetConnectBlock2(group, part, pieces, nullptr, 0);
    if (pieces.empty())
        pieces = PiecesThroughFittings(group, part);
    angleDeg = pieces.empty() ? 0.0 : PieceAngle(pieces.front());
    return 0;
}

int DragAngleFromWiringPieces(const host::ObjectIdList& candidates, host::ObjectId part,
                              double referenceDeg, double& angleDeg)
{
    const bool equipment = tarvo::RouteKindOf(part) == kEquipmentKind;
    host::ObjectIdList pieces;
    (void)RootComn_GetConnectBlock4(candidates, part, pieces, kRoutePieceClass, kWiringKind);
    const double reference = KxComn_C4O5I(referenceDeg);
    // Equipment needs one piece, other parts two. With reference 0 and a single piece at 45,
    // equipment gets 45, but another part gets 90 without the piece being looked at.
    if ((!equipment && pieces.size() <= 1) || (equipment && pieces.empty())) {
        angleDeg = Normalised(reference + 90.0);
        return 0;
    }
    double last = 0.0;
    for (const host::ObjectId piece : pieces) {
        last = PieceAngle(piece);
        if (!IsAlongOrOpposite(last, reference)) {
            angleDeg = last;
            return 0;
        }
    }
    // Each piece lay along the reference or against it, and the last one decides the side: with
    // reference 0 and a last piece at 180 the answer is 270, not 90.
    angleDeg = Normalised(last + 90.0);
    return 0;
}

int DragAngleFromNeighbours(host::ObjectId group, host::ObjectId part, double referenceDeg,
                            double& angleDeg)
{
    // Rounded to the same 0.001 step as PieceAngle, because IsAlongOrOpposite compares exactly.
    const double reference = DuctCore_Round3(referenceDeg);
    host::ObjectIdList neighbours;
    if (RootComn_GetConnectBlock2(group, part, neighbours, nullptr, 0) != 0) {
        host::ObjectIdList connected;
        (void)RootComn_GetConnectBlock3(group, part, connected, nullptr, kAnyClass, 0);
        neighbours.clear();
        for (const host::ObjectId id : connected)
            if (PipeComn_PgetPartsType(id) == kPartsTypeRoutePiece)
                neighbours.push_back(id);
    }
    if (neighbours.size() > 1) {
        // Neighbours from the first search may be of other types yet still count towards the size.
        // If none is a route piece, last stays at the reference and the answer is the reference +
        // 90.
        double last = reference;
        for (const host::ObjectId id : neighbours) {
            if (PipeComn_PgetPartsType(id) != kPartsTypeRoutePiece)
                continue;
            last = PieceAngle(id);
            if (!IsAlongOrOpposite(last, reference)) {
                angleDeg = last;
                return 0;
            }
        }
        angleDeg = Normalised(last + 90.0);
        return 0;
    }
    const int type = PipeComn_PgetPartsType(part);
    angleDeg = type == kBendType || type == kRiserBendType ? GetBranchDirection(part, reference)
                                                           : Normalised(reference + 90.0);
    return 0;
}

int PiecesInLineAngle(host::ObjectId a, host::ObjectId b, double& angleDeg, bool useRounded)
{
    const auto [a0, a1] = FirstTwoPoints(a);
    const auto [b0, b1] = FirstTwoPoints(b);
    // Only b's first point is measured, so b's stored order can turn h round. With a from (0,0) to
    // (10,0) and b from (20,0) to (12,0), forward holds, g is 0 and h is 180; l, also 180, still
    // finds them in line.
    const bool forward = a0.DistanceTo(b0) >= a1.DistanceTo(b0);
    // g: a's direction, h: b's, taken from the ends nearer each other; l: g reversed.
    double g = Normalised(forward ? Direction(a0, a1) : Direction(a1, a0));
    double h = Normalised(forward ? Direction(b0, b1) : Direction(b1, b0));
    // When two angles lie either side of 0, the smaller is lifted by 360 before the half-degree
    // test: g 359.8 and h 0.1 become 359.8 and 360.1, which are 0.3 apart instead of 359.7.
    double l = Normalised(g + 180.0);
    if (g < h && h - g > 355.0)
        g += 360.0;
    else if (g >= h && g - h > 355.0)
        h += 360.0;
    if (h > l && h - l > 355.0)
        l += 360.0;
    else if (h <= l && l - h > 355.0)
        h += 360.0;
    if ((g >= h - 0.5 && g <= h + 0.5) || (l >= h - 0.5 && l <= h + 0.5)) {
        // g may have been lifted past 360 or may round up to it, so it is normalised last: 359.8
        // gives 360, then 0.
        angleDeg = Normalised(KxComn_C4O5I(g));
        return 0;
    }
    // The rounded answer keeps the sense chosen by forward, the other one follows b's stored point
    // order; when forward is false they differ by about 180 degrees.
    if (useRounded && RouteEditStateValue().editMode != 2)
        angleDeg = Normalised(KxComn_C4O5I(h));
    else
        angleDeg = Normalised(std::trunc(Direction(b0, b1) + 0.5));
    return -1;
}

int FindListPointOnLine(const std::vector<host::Point3d>& points, double angleDeg,
                        host::Point3d& point)
{
    host::Point3d along;
    RootComn_PointRotation2(point, 100.0, angleDeg, along);
    for (std::size_t i = 0; i < points.size(); ++i) {
        host::Point3d across;
        RootComn_PointRotation2(points[i], 100.0, angleDeg + 90.0, across);
        host::Point3d crossing;
        if (IntersectSegmentsFlat(point, along, points[i], across, crossing, 3) != 0)
            continue;
        // The crossing is the foot of the listed point on the line. The first point close enough
        // wins, not the nearest, and point also shifts along the line: from (0,0) at angle 0, a
        // listed (50, 0.05) is 0.05 off and point becomes (50, 0.05).
        if (std::hypot(points[i].x - crossing.x, points[i].y - crossing.y) <= 0.1) {
            point = points[i];
            return static_cast<int>(i);
        }
    }
    return -1;
}

void RebaseOffsetPoint(bool move, const host::Point3d& from, const host::Point3d& to,
                       host::Point3d& q)
{
    if (!move)
        return;
    q = host::Point3d(to.x + (q.x - from.x), to.y + (q.y - from.y), 0.0);
}

void OrderEndPoints(bool keepThird, bool keepFourth, const host::Point3d& p1,
                    const host::Point3d& p2, host::Point3d& p3, host::Point3d& p4)
{
    // p2 is read after p3 is written, so p3 must not be the same variable as p2.
    if (!keepThird && !keepFourth) {
        p3 = p1;
        p4 = p2;
    } else if (keepThird && !keepFourth) {
        p4 = p1.DistanceTo(p3) >= p2.DistanceTo(p3) ? p1 : p2;
    } else if (!keepThird) {
        p3 = p1.DistanceTo(p4) >= p2.DistanceTo(p4) ? p1 : p2;
    } else if (p1.DistanceTo(p3) >= p2.DistanceTo(p3)) {
        // Only p3 is tested. With p1 (0,0), p2 (10,0), p3 (9,0) and p4 (1,0) the distances are 9
        // and 1, so they change places and p3 ends on p1's side.
        std::swap(p3, p4);
    }
}

int RotateBlockByDegrees(host::ObjectId id, double degrees)
{
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return -1;
    if (auto* reference = host::Cast<host::BlockReference>(entity.get()))
        (void)reference->SetRotationRad(reference->RotationRad() +
                                        degrees * std::numbers::pi / 180.0);
    return 0;
}

int TurnPartTowardsConnection(host::ObjectId part, host::ObjectId other)
{
    const host::Point3d position = RuleComn_getInsertPos(part);
    host::Point3d from = position;
    host::Point3d target;
    (void)KxComn_GetNearConnectPoint(other, from, target, nullptr);
    double end = 0.0;
    double second = 0.0;
    (void)GetPartEndAngles(part, end, second);
    // The end angle is read at the part's present rotation, so the difference is the turn still
    // needed: an end facing 90 with the connection at 0 gives -90.
    return RotateBlockByDegrees(part, Direction(position, target) - end);
}

}  // namespace tarvo::routeedit
