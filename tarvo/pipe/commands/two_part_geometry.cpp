// Ports, port directions and the route between two parts' ports.
#include "tarvo/pipe/commands/two_part_geometry.h"

#include "tarvo/common/routines/pipe_common.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/angles.h"

#include <cmath>
#include <numbers>

namespace {

// A length in drawing units, used both for points that coincide and for the detour allowed in
// OnPortSegment.
constexpr double kPortPointTolerance = 0.1;
constexpr double kPortParallelDeg = 0.5;
constexpr double kTailLength = 300;

// Brings an angle into the range from 0 to 360. fmod keeps the sign of its argument, so -90 stays
// -90 there and needs the final addition to become 270.
double PortDegrees(double radians)
{
    double degrees = radians * 180.0 / std::numbers::pi;
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

host::Point3d PortAlong(const host::Point3d& from, double directionRad, double length)
{
    return {from.x + length * std::cos(directionRad), from.y + length * std::sin(directionRad),
            from.z};
}

// Whether two directions are parallel (either way) within the tolerance.
bool PortsParallel(double aRad, double bRad)
{
    // Taking the difference modulo 180 makes opposite directions equal, and the second test
    // catches values just under 180. For 359.8 and 0.1 degrees the difference is 359.7, then
    // 179.7, and 180 - 179.7 = 0.3 counts as parallel.
    const double difference = std::fmod(std::fabs(PortDegrees(aRad) - PortDegrees(bRad)), 180.0);
    return difference < kPortParallelDeg || 180.0 - difference < kPortParallelDeg;
}

// Where the lines a-b and c-d meet, both extended; none for parallel lines.
std::optional<host::Point3d> PortLinesMeet(const host::Point3d& a, const host::Point3d& b,
                                           const host::Point3d& c, const host::Point3d& d)
{
    const double dx1 = b.x - a.x, dy1 = b.y - a.y, dx2 = d.x - c.x, dy2 = d.y - c.y;
    const double denominator = dx1 * dy2 - dy1 * dx2;
    // The cross product is also zero when either line has no length, so two coinciding points give
    // no meeting.
    if (std::fabs(denominator) < 1e-9)
        return std::nullopt;
    // t is the position along a-b and is not limited to 0..1, so the meeting may lie behind a;
    // callers that care test it with PortHeads. For a (0,0), b (10,0), c (5,5), d (5,10), t is 25
    // / 50 = 0.5 and the meeting (5,0). The height is a's.
    const double t = ((c.x - a.x) * dy2 - (c.y - a.y) * dx2) / denominator;
    return host::Point3d{a.x + t * dx1, a.y + t * dy1, a.z};
}

// Compares the way from a to b through p with the direct way, in plan only. On a segment 100 long,
// a point 1 beside the middle adds 0.02 and passes; one 3 beside it adds 0.18 and fails.
bool OnPortSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const auto plan = [](const host::Point3d& q) { return host::Point3d{q.x, q.y, 0}; };
    return std::fabs(plan(p).DistanceTo(plan(a)) + plan(p).DistanceTo(plan(b)) -
                     plan(a).DistanceTo(plan(b))) < kPortPointTolerance;
}

// Whether the direction from `from` to `to` is the direction (within 0.1 degrees).
bool PortHeads(const host::Point3d& from, const host::Point3d& to, double directionRad)
{
    // A point on the port itself has no usable direction, so it is accepted before the angle is
    // taken.
    if (from.DistanceTo(to) < kPortPointTolerance)
        return true;
    double difference = std::fabs(PortDegrees(host::AngleOf(from, to)) - PortDegrees(directionRad));
    // Differences across 0 degrees are folded back: 359.95 against 0.02 gives 0.07. Unlike
    // PortsParallel, the opposite direction fails here.
    if (difference > 180.0)
        difference = 360.0 - difference;
    return difference < 0.1;
}

double PortSizeAt(host::ObjectId part, const host::Point3d& pick)
{
    host::Point3d near, at = pick;
    int number = 1;
    (void)KxComn_GetNearConnectPoint(part, at, near, &number);
    const host::StringList record =
        host::Split(CPipeView_GetPortRecord(part, host::Format(L"SPP%d", number)), L",");
    if (record.size() >= 6)
        return host::WtoF(record[4]);
    const std::wstring sizes = tarvo::pipe::PartAttribute(part, L"SSP1");
    // Without an "x", find returns npos and substr keeps the whole text; "100x50" gives 100.
    return host::WtoF(sizes.substr(0, sizes.find(L'x')));
}

}  // namespace

std::wstring CPipeView_GetPortRecord(host::ObjectId part, const std::wstring& attribute)
{
    CAttributeData attributes;
    const std::wstring value = attributes.GetValueAttID(part, attribute);
    return value.empty() ? attributes.GetValueAttID(part, L"SPPX") : value;
}

bool PipeComn_IsAhead(double directionRad, const host::Point3d& base, const host::Point3d& point)
{
    // The right of the line through base across the direction is the side the direction
    // points to; a point on that line (within rounding) is not ahead.
    const double along = (point.x - base.x) * std::cos(directionRad) +
                         (point.y - base.y) * std::sin(directionRad);
    // The margin grows with the distance because cos and sin are rarely exactly zero: at 90
    // degrees a point 1000 to the side yields about 6e-14 instead of 0.
    return along > 1e-9 * (1.0 + base.DistanceTo(point));
}

bool PipeComn_NeedsCrank(double alphaRad, double betaRad, const host::Point3d& p1,
                         const host::Point3d& p2, bool routeEnd)
{
    if (routeEnd) {
        if (PipeComn_IsAhead(alphaRad, p1, p2) || PipeComn_IsAhead(betaRad, p2, p1))
            return false;
    } else {
        double difference = std::fabs(PortDegrees(alphaRad) - PortDegrees(betaRad));
        if (difference > 180.0)
            difference = 360.0 - difference;
        // Opposite directions are refused here, although the parallel test below would accept
        // them.
        if (difference > kPortParallelDeg)
            return false;
    }
    // Parallel ports that already lie on one line need no sideways offset. With directions 180 and
    // 0 degrees, ports at (0,0) and (100,50) face away from each other and P1-P2 runs at about 27
    // degrees, so a crank is needed.
    return PortsParallel(alphaRad, betaRad) &&
           !PortsParallel(host::AngleOf(p1, p2), alphaRad);
}

bool PipeComn_IsAxisAligned(const host::Point3d& p1, const host::Point3d& p2)
{
    return std::fmod(PortDegrees(host::AngleOf(p1, p2)) + 90.0, 90.0) < 0.2;
}

bool PipeComn_PortsCanJoin(double alphaRad, double betaRad, const host::Point3d& p1,
                           const host::Point3d& p2)
{
    if (PortsParallel(alphaRad, betaRad))
        return true;
    // Ports that are not parallel join in a single bend, which must lie in front of both:
    // direction 0 at (0,0) and 270 at (100,50) bend at (100,0).
    return PipeComn_IsAhead(alphaRad, p1, p2) && PipeComn_IsAhead(betaRad, p2, p1);
}

double CPipeView_GetRiserLeaveDirection(const host::Point3d& p, const host::Point3d& q,
                                        double thetaRad)
{
    const host::Point3d far = PortAlong(q, thetaRad, 1000.0);
    // For P (0,0), Q (100,50) and 90 degrees, only the horizontal line meets Q's line, at (100,0),
    // so the port leaves at 0 degrees.
    const auto h = PortLinesMeet(p, {p.x + 1000, p.y, p.z}, q, far);
    const auto v = PortLinesMeet(p, {p.x, p.y + 1000, p.z}, q, far);
    host::Point3d c = p;
    if (h && v)
        c = h->DistanceTo(q) < v->DistanceTo(q) ? *h : *v;
    else if (h)
        c = *h;
    else if (v)
        c = *v;
    // The result is also 0 when Q's line passes through P itself, where no direction can be taken.
    return c.DistanceTo(p) < 1e-9 ? 0.0 : host::AngleOf(p, c);
}

bool CPipeView_FirstPortIsSmaller(host::ObjectId first, host::ObjectId second,
                                  const host::Point3d& firstPick, const host::Point3d& secondPick)
{
    if (PipeComn_PgetPartsType(first) == 1 || PipeComn_PgetPartsType(second) == 1)
        return false;
    return PortSizeAt(first, firstPick) < PortSizeAt(second, secondPick);
}

namespace tarvo::pipe {

TwoPartPlan PlanTwoPartRoute(const TwoPartEnds& ends, const BendPositionAsk& askBend)
{
    TwoPartPlan plan;
    const host::Point3d& p1 = ends.p1;
    const host::Point3d& p2 = ends.p2;
    const double reach = p1.DistanceTo(p2);
    const host::Point3d h = PortAlong(p1, ends.alphaRad, reach);
    const host::Point3d w = PortAlong(p2, ends.betaRad, reach);
    std::optional<host::Point3d> meet = PortLinesMeet(p1, h, p2, w);
    // A meeting behind either port is no bend.
    if (meet && !ends.vertical &&
        (!PortHeads(p1, *meet, ends.alphaRad) || (!ends.endIsPiece && !PortHeads(p2, *meet, ends.betaRad))))
        meet.reset();
    if (!meet && ends.endIsPiece) {
        // The second port's direction is given up here: the first port's line is met with the
        // piece itself, and the hit counts only between its two ends.
        const auto onLine = PortLinesMeet(p1, h, ends.e1, ends.e2);
        if (onLine && OnPortSegment(*onLine, ends.e1, ends.e2)) {
            meet = onLine;
            plan.endsOnPiece = true;
        }
    }
    plan.vertices.push_back(p1);
    bool twoBends = false;
    if (meet) {
        plan.vertices.push_back(*meet);
    } else {
        host::Point3d middle{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, (p1.z + p2.z) / 2};
        // The midpoint would not serve ports facing away from each other, so the default moves out
        // in front of the first port, 250 for a size of 50.
        if (PipeComn_NeedsCrank(ends.alphaRad, ends.betaRad, p1, p2, true))
            middle = PortAlong(p1, ends.alphaRad, 5 * ends.startSize);
        const std::optional<host::Point3d> asked = askBend ? askBend(middle) : middle;
        if (!asked) {
            // On this return and the -4 ones the vertices are incomplete and have no final
            // heights, so status has to be checked first.
            plan.status = 1;
            return plan;
        }
        middle = *asked;
        // k and j are the feet of the perpendiculars from the bend position onto the two port
        // lines. Ports (0,0) heading 0 and (200,100) heading 180 with the position (100,50) give
        // (100,0) and (100,100).
        const auto k = PortLinesMeet(p1, h, middle,
                                     PortAlong(middle, ends.alphaRad + std::numbers::pi / 2, reach));
        const auto j = PortLinesMeet(p2, w, middle,
                                     PortAlong(middle, ends.betaRad + std::numbers::pi / 2, reach));
        if (!k || !j) {
            plan.status = -4;
            return plan;
        }
        plan.vertices.push_back(*k);
        if (!PipeComn_IsAxisAligned(*k, *j)) {
            const host::Point3d up{middle.x, middle.y + 1000, middle.z};
            for (const auto& [port, bend] : {std::pair{p1, *k}, std::pair{p2, *j}}) {
                if (PipeComn_IsAxisAligned(port, bend))
                    continue;
                // The corner keeps the bend's y and takes the bend position's x: a bend at (80,30)
                // with the position at x 100 gets (100,30).
                const auto corner = PortLinesMeet(bend, {bend.x + 1000, bend.y, bend.z}, middle, up);
                if (!corner) {
                    plan.status = -4;
                    return plan;
                }
                plan.vertices.push_back(*corner);
            }
        }
        plan.vertices.push_back(*j);
        twoBends = true;
    }
    if (!plan.endsOnPiece) {
        const host::Point3d last = plan.vertices.back();
        const double toLast = host::Point3d{p2.x, p2.y, 0}.DistanceTo({last.x, last.y, 0});
        host::Point3d tail = p2;
        if (toLast > 0)
            tail = {p2.x + kTailLength * (last.x - p2.x) / toLast,
                    p2.y + kTailLength * (last.y - p2.y) / toLast, p2.z};
        // With the last bend only 200 away, the 300 tail would overshoot it, so the middle at 100
        // is used.
        if (!OnPortSegment(tail, p2, last))
            tail = {(last.x + p2.x) / 2, (last.y + p2.y) / 2, p2.z};
        plan.vertices.push_back(tail);
        plan.vertices.push_back(p2);
    }
    // One bend gives p1, bend, tail, p2, so the height changes between bend and tail. A route
    // ending on the piece has just two vertices, both at the start height.
    const std::size_t low = ends.swappedBySize && twoBends ? 3 : 2;
    for (std::size_t i = 0; i < plan.vertices.size(); ++i)
        plan.vertices[i].z = i < low ? ends.startHeight : ends.endHeight;
    return plan;
}

}  // namespace tarvo::pipe
