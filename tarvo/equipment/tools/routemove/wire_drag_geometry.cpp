// Direction snapping and the leg geometry of the wiring drag move's steps.
#include "tarvo/equipment/tools/routemove/wire_drag_geometry.h"

#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/entities.h"
#include "kxcomn/data/numeric_helpers.h"

#include <cmath>
#include <numbers>

namespace tarvo::equipment {
namespace {

// Turns a cursor point into the place of the legs, for a plain bend, a tee or a hop arc. Each step
// first snaps directions, keeping the distance from a fixed point, and then finds the new corner
// or arc from the snapped lines. Snapping works on degrees and goes through one of two searches,
// from 0 or from a reference angle. Nothing is kept between calls, and computed points lie in plan
// with z 0.
constexpr double kPi = std::numbers::pi;

double DegreesInCircle(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

double DirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    return DegreesInCircle(std::atan2(to.y - from.y, to.x - from.x) * 180.0 / kPi);
}

host::Point3d PlacedAt(const host::Point3d& base, double distance, double degrees)
{
    const double radians = ApiComn_ConvToRadian(degrees);
    return {base.x + distance * std::cos(radians), base.y + distance * std::sin(radians), 0.0};
}

// The nearest multiple of step from 0 whose window holds the whole-degree direction.
double SnappedFromZero(int step, double wholeDeg, bool stopAbove360)
{
    // Each candidate owns half a step on either side, and a tie goes to the lower one: with step
    // 45, 67 gives 45 and 68 gives 90; with step 30, 15 gives 0. The step must be above 0 or the
    // loop never ends; both callers check this.
    const double half = step / 2.0;
    double c = 0;
    for (;;) {
        if (std::fabs(wholeDeg - c) <= half)
            return c;
        // Neighbouring windows touch, so a direction from 0 to 360 is answered by the test above;
        // this ends the search for anything beyond.
        if (stopAbove360 ? c > 360 : c >= 360)
            return c;
        c += step;
    }
}

double SnappedFromReference(int step, double directionDeg, double referenceDeg)
{
    const double half = step / 2.0;
    double c = referenceDeg;
    // Steps down to the first candidate at or below 0, so the scan upwards covers the full circle:
    // reference 100 with step 45 starts at -35.
    while (c > 0)
        c -= step;
    double last = c;
    for (; c <= step + 360; c += step) {
        last = c;
        if (std::fabs(directionDeg - c) > half)
            continue;
        const double low = c - half;
        const double high = c + half;
        // The lowest quarter direction inside the window decides, and it wins only over directions
        // at or below it. With candidate 100 and step 45 the window is 77.5 to 122.5: direction 80
        // becomes 90, but 95 becomes 100.
        for (double quarter : {0.0, 90.0, 180.0, 270.0}) {
            if (quarter >= low && quarter <= high)
                return directionDeg <= quarter ? quarter : c;
        }
        // A window that reaches 360 gives 0 for all its directions: with candidate 350 and step
        // 45, direction 340 becomes 0.
        return (360.0 >= low && 360.0 <= high) ? 0.0 : c;
    }
    return last;
}

// Drops p at a right angle onto the endless line through the given point; along is signed, so the
// foot may lie behind it. Through (0,0) at 0 degrees, (3,4) lands on (3,0).
host::Point3d FootOnLine(const host::Point3d& through, double degrees, const host::Point3d& p)
{
    const double radians = degrees * kPi / 180.0;
    const double ux = std::cos(radians);
    const double uy = std::sin(radians);
    const double along = (p.x - through.x) * ux + (p.y - through.y) * uy;
    return {through.x + along * ux, through.y + along * uy, 0.0};
}

}  // namespace

void SnapDirection(int step, const host::Point3d& base, host::Point3d& point,
                   std::optional<double> referenceDeg)
{
    const double distance = base.DistanceTo(point);
    // Coinciding points have no direction, and a step of 0 or less would keep the searches from
    // ending.
    if (distance == 0 || step <= 0)
        return;
    const double direction = DirectionDeg(base, point);
    const double snapped =
        referenceDeg ? SnappedFromReference(step, direction, *referenceDeg)
                     : SnappedFromZero(step, ApiComn_ConvToAngle(direction * kPi / 180.0), false);
    point = PlacedAt(base, distance, snapped);
}

void SnapDirectionFromZero(int step, const host::Point3d& base, host::Point3d& point)
{
    const double distance = base.DistanceTo(point);
    if (distance == 0 || step <= 0)
        return;
    const double whole = ApiComn_ConvToAngle(DirectionDeg(base, point) * kPi / 180.0);
    point = PlacedAt(base, distance, SnappedFromZero(step, whole, true));
}

// 350 and 10 differ by 340 as numbers, which becomes 20.
double DirectionGap(double firstDeg, double secondDeg)
{
    const double gap = std::fabs(DegreesInCircle(firstDeg) - DegreesInCircle(secondDeg));
    return gap > 180.0 ? 360.0 - gap : gap;
}

void SnapLegPair(int step, const host::Point3d& farA, host::Point3d& legA,
                 const host::Point3d& farB, host::Point3d& legB,
                 std::optional<double> referenceDeg)
{
    // Directions either side of 0 are close, not 360 apart: the gap is the smaller angle.
    const double bend = DirectionGap(DirectionDeg(farA, legA), DirectionDeg(legB, farB));
    // With step 45 a bend between 22.5 and 67.5 is straightened, so that both legs span the line
    // between the far ends. Bends outside that range, and on its limits, are snapped leg by leg.
    if (bend > step / 2.0 && bend < 3.0 * step / 2.0) {
        legB = farA;
        legA = farB;
        return;
    }
    SnapDirection(step, farA, legA, referenceDeg);
    SnapDirection(step, farB, legB, referenceDeg);
}

BendStep PlainBendStep(int step, const host::Point3d& farEnd0, const host::Point3d& farEnd1,
                       const host::Point3d& cursor)
{
    // Both legs start at the cursor but are snapped about different far ends, so their ends
    // usually part; the corner is where the snapped legs cross.
    host::Point3d p = cursor;
    host::Point3d q = cursor;
    SnapLegPair(step, farEnd0, p, farEnd1, q);
    BendStep result;
    host::Point3d corner;
    if (IntersectSegmentsFlat(farEnd0, p, farEnd1, q, corner, 3) == 0) {
        result.bent = true;
        result.corner = corner;
    } else {
        // Without a crossing bent stays false: far ends (0,0) and (10,4) give (5,2).
        result.corner = {(farEnd0.x + farEnd1.x) * 0.5, (farEnd0.y + farEnd1.y) * 0.5, 0.0};
    }
    return result;
}

std::optional<TeeStep> TeeBendStep(int step, const host::Point3d& run0, const host::Point3d& run2,
                                   const host::Point3d& branchStart,
                                   const host::Point3d& branchEnd, const host::Point3d& cursor)
{
    host::Point3d slid;
    // A negative result means no usable foot on the run, and the run end nearer to the cursor
    // takes its place.
    if (PerpendicularDistance(run0, run2, cursor, slid, 0) < 0)
        slid = cursor.DistanceTo(run2) < cursor.DistanceTo(run0) ? run2 : run0;
    const host::Point3d branchFar =
        branchStart.DistanceTo(slid) < branchEnd.DistanceTo(slid) ? branchEnd : branchStart;
    // This turns the slid point about the branch's far end and can carry it off the run, so the
    // corner is found anew by intersecting below.
    SnapDirectionFromZero(step, branchFar, slid);
    host::Point3d corner;
    if (IntersectSegmentsFlat(run0, run2, branchFar, slid, corner, 3) != 0)
        return std::nullopt;
    TeeStep result;
    result.corner = corner;
    result.branchFar = branchFar;
    const double beta = DegreesInCircle(KxComn_C4O5I(DirectionDeg(run0, corner)));
    const double gamma = DegreesInCircle(KxComn_C4O5I(DirectionDeg(branchFar, corner)));
    // The branch's direction seen from the run. With beta 0, a gamma of 45 or 225 gives index 2
    // and 135 gives 0; exact multiples of 90 give 0 too.
    const double rho = DegreesInCircle(gamma - beta);
    const bool firstOrThirdQuarter = (rho > 0 && rho < 90) || (rho > 180 && rho < 270);
    result.bendPairIndex = firstOrThirdQuarter ? 2 : 0;
    return result;
}

std::optional<HopArcStep> HopArcBendStep(int step, const host::Point3d& farV,
                                         const host::Point3d& farW, const host::Point3d& cursor)
{
    const host::Point3d middle{(farV.x + farW.x) * 0.5, (farV.y + farW.y) * 0.5, 0.0};
    host::Point3d apex = cursor;
    // The line between the far ends is the reference, so the drag direction snaps relative to it.
    SnapDirection(step, middle, apex, DirectionDeg(farV, farW));
    const double theta = DirectionDeg(middle, apex);
    const double reach = middle.DistanceTo(apex);
    if (reach < 1)
        return std::nullopt;
    // Both legs run parallel to the drag direction, one through each far end. The apex's feet on
    // them are as far apart as the legs, which is the arc's diameter. For far ends (0,0) and
    // (10,0) and apex (5,20) the radius is 5, the centre (5,15), and the legs end at (0,15) and
    // (10,15).
    const host::Point3d o0 = FootOnLine(farV, theta, apex);
    const host::Point3d t0 = FootOnLine(farW, theta, apex);
    const double radius = o0.DistanceTo(t0) / 2;
    const double radians = theta * kPi / 180.0;
    const host::Point3d centre{middle.x + (reach - radius) * std::cos(radians),
                               middle.y + (reach - radius) * std::sin(radians), 0.0};
    const host::Point3d o = FootOnLine(farV, theta, centre);
    const host::Point3d t = FootOnLine(farW, theta, centre);
    // A drag along the line between the far ends puts both legs on one line and leaves no width
    // for an arc.
    if (o.DistanceTo(centre) < 1e-7 || t.DistanceTo(centre) < 1e-7)
        return std::nullopt;
    if (farV.DistanceTo(o) < 1 || farW.DistanceTo(t) < 1)
        return std::nullopt;
    double legV = DirectionDeg(farV, o);
    double legW = DirectionDeg(farW, t);
    double along = theta;
    // Near 0 the directions may fall on either side of the wrap, such as 1 and 359. Turning all
    // three by 180 moves them away from it, so the plain differences below hold.
    if (theta < 90 || theta > 270) {
        legV = DegreesInCircle(legV + 180);
        legW = DegreesInCircle(legW + 180);
        along = DegreesInCircle(along + 180);
    }
    // Legs must run the way of the drag. With reach 3 and radius 5 the centre falls behind the
    // middle, the legs point backwards, 180 from the drag, and there is no arc.
    if (std::fabs(legV - along) > 90 || std::fabs(legW - along) > 90)
        return std::nullopt;
    HopArcStep result;
    result.v = farV;
    result.o = o;
    result.t = t;
    result.w = farW;
    result.radius = radius;
    result.cursor = apex;
    // Past the check above, leg v runs along the drag direction, so going back from the apex by
    // the radius gives the arc's centre: (5,20) less 5 is (5,15).
    const double legRadians = std::atan2(o.y - farV.y, o.x - farV.x);
    result.centre = {apex.x - radius * std::cos(legRadians), apex.y - radius * std::sin(legRadians),
                     0.0};
    result.thetaDeg = theta;
    return result;
}

}  // namespace tarvo::equipment
