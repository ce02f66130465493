// The NF geometry services.
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

using kxrvmnf::kSamePointTolerance;

constexpr double kNfPi = std::numbers::pi;

// Compares the way from a to b with the way through p, in plan only. The tolerance limits the
// extra length, not the distance of p from the line: on a segment 100 long, a point 1 beside its
// middle adds only about 0.02.
bool PlanOnSegment(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p,
                   double tolerance)
{
    auto plan = [](const host::Point3d& u, const host::Point3d& v) {
        return std::hypot(u.x - v.x, u.y - v.y);
    };
    return std::fabs(plan(a, b) - (plan(a, p) + plan(p, b))) < tolerance;
}

// Finds a point that two point lists have in common, looking at no more than the first three of
// each. The indexes are optional outputs and stay -1 when the result is false. Match decides
// whether plan or space counts.
template <class Match>
bool SharedEnd(const std::vector<host::Point3d>& first, const std::vector<host::Point3d>& second,
               int* indexInFirst, int* indexInSecond, Match match)
{
    if (indexInFirst != nullptr)
        *indexInFirst = -1;
    if (indexInSecond != nullptr)
        *indexInSecond = -1;
    if (first.size() < 2 || second.size() < 2)
        return false;
    // The bounds test lets the same look-up order serve lists of two points, for which index 2
    // does not exist.
    auto m = [&](std::size_t i, std::size_t j) {
        return i < first.size() && j < second.size() && match(first[i], second[j]);
    };
    // Rows of the look-up order: (index in first, index in second) in the order they are tried.
    constexpr std::pair<int, int> kFirstOrder[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0},
                                                   {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    bool any = false;
    for (const auto& [i, j] : kFirstOrder)
        any = any || m(i, j);
    if (!any)
        return false;
    // A match is certain from here on, so this starting value is always replaced. For {A, B, C}
    // and {D, C} the pair (2, 1) is found, giving 2 here and 1 below.
    int inFirst = 2;
    for (const auto& [i, j] : kFirstOrder) {
        if (m(i, j)) {
            inFirst = i;
            break;
        }
    }
    // The pairs with j below 2 all stand before the others in the order, so this finds the same
    // pair as the loop above. When none of them matches, the match has j = 2, which is the
    // starting value.
    int inSecond = 2;
    for (const auto& [i, j] : kFirstOrder) {
        if (j < 2 && m(i, j)) {
            inSecond = j;
            break;
        }
    }
    if (indexInFirst != nullptr)
        *indexInFirst = inFirst;
    if (indexInSecond != nullptr)
        *indexInSecond = inSecond;
    return true;
}

// Positive angles turn counterclockwise: (1, 0) turned by a quarter becomes (0, 1). The height of
// v is dropped.
host::Vector3d TurnedInPlan(const host::Vector3d& v, double angleRad)
{
    const double c = std::cos(angleRad);
    const double s = std::sin(angleRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, 0.0};
}

}  // namespace

// Each axis is compared by itself, so the accepted area is a square around q; a difference equal
// to the tolerance no longer counts as the same.
bool NfGeo_SamePlanPoint(const host::Point3d& p, const host::Point3d& q, double tolerance)
{
    return std::fabs(p.x - q.x) < tolerance && std::fabs(p.y - q.y) < tolerance;
}

bool NfGeo_SamePoint3d(const host::Point3d& p, const host::Point3d& q, double tolerance)
{
    return NfGeo_SamePlanPoint(p, q, tolerance) && std::fabs(p.z - q.z) < tolerance;
}

// Mode 0 compares in plan, 1 compares the height alone and 2 compares all three axes; any other
// mode gives 0, as if the points differed.
int NfGeo_SamePoint(const host::Point3d& p, const host::Point3d& q, int mode)
{
    switch (mode) {
        case 0: return NfGeo_SamePlanPoint(p, q, kSamePointTolerance) ? 1 : 0;
        case 1: return std::fabs(p.z - q.z) < kSamePointTolerance ? 1 : 0;
        case 2: return NfGeo_SamePoint3d(p, q, kSamePointTolerance) ? 1 : 0;
        default: return 0;
    }
}

// Tests whether a lies between b and c, which may come in either order. The strict form excludes
// the ends and uses no tolerance; the other widens the range by the tolerance at both ends. For a
// = 5, b = 10 and c = 0 both forms give true.
bool NfGeo_Between(double a, double b, double c, bool strict)
{
    const double lo = std::min(b, c);
    const double hi = std::max(b, c);
    if (strict)
        return lo < a && a < hi;
    return lo - kSamePointTolerance <= a && a <= hi + kSamePointTolerance;
}

bool NfGeo_WithinRange(double a, double b, double c)
{
    return NfGeo_Between(a, b, c, false);
}

int NfGeo_PointOnSegment(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3)
{
    // The ends are tested first because an end also passes the segment test and would then be
    // reported as 1 instead of 2.
    if (NfGeo_SamePlanPoint(p3, p1, kSamePointTolerance) ||
        NfGeo_SamePlanPoint(p3, p2, kSamePointTolerance))
        return 2;
    return PlanOnSegment(p1, p2, p3, kSamePointTolerance) ? 1 : 0;
}

bool NfGeo_SharedEndPlan(std::vector<host::Point3d> first, std::vector<host::Point3d> second,
                         int* indexInFirst, int* indexInSecond)
{
    return SharedEnd(first, second, indexInFirst, indexInSecond,
                     [](const host::Point3d& p, const host::Point3d& q) {
                         return NfGeo_SamePlanPoint(p, q, kSamePointTolerance);
                     });
}

bool NfGeo_SharedEnd3d(std::vector<host::Point3d> first, std::vector<host::Point3d> second,
                       int* indexInFirst, int* indexInSecond)
{
    return SharedEnd(first, second, indexInFirst, indexInSecond,
                     [](const host::Point3d& p, const host::Point3d& q) {
                         return NfGeo_SamePoint3d(p, q, kSamePointTolerance);
                     });
}

double NfGeo_Distance(const host::Point3d& p, const host::Point3d& q)
{
    return std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) +
                     (q.z - p.z) * (q.z - p.z));
}

bool NfGeo_UnitVector(const host::Point3d& p, const host::Point3d& q, host::Vector3d& v)
{
    const double length = NfGeo_Distance(p, q);
    // Points closer than the tolerance have no usable direction. v is left untouched then, and
    // NfGeo_PartAxes relies on that to keep its zero vector.
    if (length < kSamePointTolerance)
        return false;
    v = host::Vector3d((q.x - p.x) / length, (q.y - p.y) / length, (q.z - p.z) / length);
    return true;
}

int NfGeo_PlaneThrough(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                       double& a, double& b, double& c, double& d)
{
    a = b = c = d = 0.0;
    const host::Vector3d u(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z);
    const host::Vector3d w(p3.x - p1.x, p3.y - p1.y, p3.z - p1.z);
    constexpr double kSame = 0.001;
    // u and w both start at p1, so equal vectors mean that p2 and p3 coincide; the four
    // coefficients then stay 0.
    if (std::fabs(u.x - w.x) < kSame && std::fabs(u.y - w.y) < kSame && std::fabs(u.z - w.z) < kSame)
        return 0;
    const host::Vector3d normal = u.CrossProduct(w);
    a = normal.x;
    b = normal.y;
    c = normal.z;
    // The plane is a*x + b*y + c*z = d, with d on the right side and a normal that is not scaled
    // to length 1. The points (0,0,1), (1,0,1) and (0,1,1) give the normal (0,0,1) and d = 1.
    d = p1.x * a + p1.y * b + p1.z * c;
    return 1;
}

int NfGeo_PolarPoint(const host::Point3d& p, double angleRad, double distance, host::Point3d& q)
{
    // The result always lies at height 0, whatever the height of p, and the return value is always
    // 1.
    q = host::Point3d(p.x + distance * std::cos(angleRad), p.y + distance * std::sin(angleRad), 0.0);
    return 1;
}

// Treats both pairs as endless lines: s and t are not limited to 0 to 1, so the crossing may lie
// outside the given points. x is set only when the result is true.
bool NfGeo_IntersectLines(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& q1,
                          const host::Point3d& q2, host::Point3d& x)
{
    const host::Vector3d u(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z);
    const host::Vector3d v(q2.x - q1.x, q2.y - q1.y, q2.z - q1.z);
    const host::Vector3d w(p1.x - q1.x, p1.y - q1.y, p1.z - q1.z);
    const host::Tolerance& tol = host::GetTolerance();
    // Lines without length or parallel to each other are turned away here because they would make
    // the denominator below zero.
    if (u.IsZeroLength(tol) || v.IsZeroLength(tol) || u.IsParallelTo(v, tol))
        return false;
    // Closest points of the two lines; they meet when those coincide.
    const double uu = u.DotProduct(u), uv = u.DotProduct(v), vv = v.DotProduct(v);
    const double uw = u.DotProduct(w), vw = v.DotProduct(w);
    const double denominator = uu * vv - uv * uv;
    // For (0,0,0)-(2,0,0) and (1,-1,0)-(1,1,0), uu = vv = 4, uv = 0, uw = -2 and vw = 2; the
    // denominator is 16, s and t are both 0.5, and both closest points are (1,0,0).
    const double s = (uv * vw - vv * uw) / denominator;
    const double t = (uu * vw - uv * uw) / denominator;
    const host::Point3d onFirst(p1.x + s * u.x, p1.y + s * u.y, p1.z + s * u.z);
    const host::Point3d onSecond(q1.x + t * v.x, q1.y + t * v.y, q1.z + t * v.z);
    const double gap = NfGeo_Distance(onFirst, onSecond);
    // The allowed gap grows with the longer vector, since rounding errors grow with it: at length
    // 1000 the second limit is 1e-6. Lines that pass each other in space at a larger gap do not
    // intersect.
    const double scale = std::max({1.0, std::sqrt(uu), std::sqrt(vv)});
    if (gap > std::max(tol.equalPoint, 1e-9 * scale))
        return false;
    x = onFirst;
    return true;
}

void NfGeo_SetPoint(host::Point3d& p, double x, double y, double z)
{
    p = host::Point3d(x, y, z);
}

void NfGeo_RotatedOffset(host::Point3d& r, const host::Point3d& offset, host::Point3d& base,
                         double angleDeg)
{
    // base is the caller's own point, so its height is 0 after the call as well.
    base.z = 0.0;
    host::Point3d turned(offset.x + base.x, offset.y + base.y, 0.0);
    // The offset, already moved to base, is turned around base in place. Only its plan position is
    // used afterwards; the height of r comes from offset.z.
    RootComn_2PointRotation(base, turned, angleDeg);
    r = host::Point3d(turned.x, turned.y, offset.z);
}

// Finds the X and Y axes belonging to a part's Z direction, assumed to have length 1. Z pointing
// up or down works with any angle; any other Z needs an angle whose sine is close to 1 or -1,
// otherwise the result is false and the axes are not set. Only the last case uses a and b, and it
// sets their heights to 0 in the caller's points.
bool NfGeo_PartAxes(double angleRad, const host::Vector3d& zDirection, host::Vector3d& xAxis,
                    host::Vector3d& yAxis, host::Point3d& a, host::Point3d& b)
{
    if (zDirection.z >= 0.999) {
        xAxis = {std::cos(angleRad), std::sin(angleRad), 0.0};
        yAxis = {std::cos(angleRad + kNfPi / 2), std::sin(angleRad + kNfPi / 2), 0.0};
        return true;
    }
    // Seen from above, the axes are mirrored so that X cross Y still points along Z. Angle 0 gives
    // X = (-1,0,0) and Y = (0,1,0), whose cross product is (0,0,-1).
    if (zDirection.z <= -0.999) {
        xAxis = {std::cos(kNfPi - angleRad), std::sin(kNfPi - angleRad), 0.0};
        yAxis = {std::cos(kNfPi / 2 - angleRad), std::sin(kNfPi / 2 - angleRad), 0.0};
        return true;
    }
    // The sine tells the two accepted angles apart: near 1 the plan turn is a quarter clockwise
    // and X points up, near -1 both are reversed.
    const double s = std::sin(angleRad);
    double turnRad = 0.0;
    double sign = 0.0;
    if (s > 0.999) {
        turnRad = -kNfPi / 2;
        sign = 1.0;
    } else if (s < -0.999) {
        turnRad = kNfPi / 2;
        sign = -1.0;
    } else {
        return false;
    }
    // Z lies flat, so X is vertical and Y is Z turned in plan. With Z = (1,0,0) and a sine of 1, X
    // is (0,0,1) and Y is (0,-1,0).
    if (std::fabs(zDirection.z) < 0.001) {
        xAxis = {0.0, 0.0, sign};
        yAxis = TurnedInPlan({zDirection.x, zDirection.y, 0.0}, turnRad);
        return true;
    }
    a.z = 0.0;
    b.z = 0.0;
    // The caller has to pass points that are apart in plan, because a zero direction carries
    // through to both axes.
    host::Vector3d along;  // G: the plan direction from a to b, zero when they coincide
    (void)NfGeo_UnitVector(a, b, along);
    const host::Vector3d turned = TurnedInPlan(along, turnRad);  // G'
    yAxis = {turned.x, turned.y, 0.0};
    // X = -((Z - O) x (G' - O)) through the plane of the origin, Z and G'.
    double nx = 0.0, ny = 0.0, nz = 0.0, d = 0.0;
    (void)NfGeo_PlaneThrough(host::Point3d::kOrigin,
                             host::Point3d(zDirection.x, zDirection.y, zDirection.z),
                             host::Point3d(turned.x, turned.y, turned.z), nx, ny, nz, d);
    // With Z = (0.6,0,0.8), a to b along (1,0,0) and a sine of 1, G' is (0,-1,0), the normal is
    // (0.8,0,-0.6) and X becomes (-0.8,0,0.6).
    xAxis = {-nx, -ny, -nz};
    return true;
}

// Adds the lines of a block that matter to its axis to the three vectors, one entry in each per
// line found, and returns how many were added. The vectors are not cleared, so earlier entries
// stay. A result of -1 means that nothing was added.
int NfGeo_BlockAxisLines(host::ObjectId reference, std::vector<host::Point3d>& starts,
                         std::vector<host::Point3d>& ends, std::vector<int>& flags)
{
    if (reference.IsNull())
        return -1;
    auto block = host::OpenForRead<host::BlockReference>(reference);
    if (!block)
        return -1;
    auto definition = host::OpenForRead<host::BlockRecord>(block->BlockRecordId());
    if (!definition)
        return -1;
    const host::Matrix3d transform = block->BlockTransform();
    // The block transform already takes the definition's base point off.
    auto world = [&](const host::Point3d& p) {
        // Works on a copy because TransformBy changes the point itself. The height is dropped
        // after the transform, so all later tests are made in plan.
        host::Point3d moved = p;
        moved.TransformBy(transform);
        moved.z = 0.0;
        return moved;
    };
    std::vector<host::Point3d> connections;
    std::vector<std::pair<host::Point3d, host::Point3d>> lines;
    for (host::ObjectId id : definition->EntityIds()) {
        if (auto point = host::OpenForRead<host::PointEntity>(id)) {
            if (point->Layer() == KXCONECT_LAYER)
                connections.push_back(world(point->Position()));
        } else if (auto line = host::OpenForRead<host::Line>(id)) {
            // Lines on the hidden and centre line layers take no part in the search.
            if (line->Layer() != KXHIDE_LAYER && line->Layer() != KXCENTERLINE_LAYER)
                lines.emplace_back(world(line->Start()), world(line->End()));
        }
    }
    // The axis is defined by exactly two connection points; with fewer or more the block is
    // refused before anything is appended.
    if (connections.size() != 2)
        return -1;
    const host::Vector3d axis(connections[1].x - connections[0].x,
                              connections[1].y - connections[0].y, 0.0);
    int appended = 0;
    auto append = [&](const std::pair<host::Point3d, host::Point3d>& line, int flag) {
        starts.push_back(line.first);
        ends.push_back(line.second);
        flags.push_back(flag);
        ++appended;
    };
    for (const auto& line : lines) {
        const host::Vector3d direction(line.second.x - line.first.x,
                                       line.second.y - line.first.y, 0.0);
        if (direction.IsParallelTo(axis))
            append(line, 0);
        const bool touches = PlanOnSegment(line.first, line.second, connections[0], kSamePointTolerance) ||
                             PlanOnSegment(line.first, line.second, connections[1], kSamePointTolerance);
        // A line has to be longer than 1.0 in plan to count as touching, even when it passes
        // through a connection point.
        if (direction.Length() > 1.0 && touches)
            append(line, 1);
    }
    return appended;
}

// Corrects by one turn at most, so the input has to lie within a turn of the range: -pi/2 becomes
// 3*pi/2. Exactly 2*pi is left as it is and not turned into 0.
double NfGeo_WrapAngle(double a)
{
    if (a < 0.0)
        return a + 2 * kNfPi;
    if (a > 2 * kNfPi)
        return a - 2 * kNfPi;
    return a;
}

// Gives the direction from p to q in plan, counterclockwise from the X axis and from 0 up to 2*pi.
// Points that coincide also give 0; NfGeo_PlanAngleChecked tells the two cases apart.
double NfGeo_PlanAngle(const host::Point3d& p, const host::Point3d& q)
{
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < kSamePointTolerance)
        return 0.0;
    // asin covers only -pi/2 to pi/2, so the signs of dx and dy have to select the quadrant below.
    const double rise = std::asin(dy / length);
    if (dx == 0.0)
        return dy > 0.0 ? kNfPi / 2 : 3 * kNfPi / 2;
    // (-1, 1) has a rise of pi/4 and gives 3*pi/4; (-1, -1) has a rise of -pi/4 and gives 5*pi/4.
    if (dx < 0.0)
        return kNfPi - rise;
    // The rise is negative here, and a full turn brings it into range: (1, -1) gives 7*pi/4.
    if (dy < 0.0)
        return rise + 2 * kNfPi;
    return rise;  // dx > 0, dy >= 0
}

int NfGeo_PlanAngleChecked(const host::Point3d& p, const host::Point3d& q, double& angleRad)
{
    // Uses the same limit as NfGeo_PlanAngle, so a return of 1 means that the angle comes from a
    // real direction, even when it is 0.
    if (std::hypot(q.x - p.x, q.y - p.y) < kSamePointTolerance) {
        angleRad = 0.0;
        return 0;
    }
    angleRad = NfGeo_PlanAngle(p, q);
    return 1;
}

void NfGeo_Swap(int& a, int& b)
{
    std::swap(a, b);
}

void NfGeo_Swap(double& a, double& b)
{
    std::swap(a, b);
}
