/*
 * Tests pairs of route pieces for collision and appends the mark points to the caller's vector.
 * CheckPiecePair chooses a test by the two level modes: crossing centrelines, a horizontal piece
 * against a riser, or two risers; horizontals whose centrelines do not cross go on to
 * CheckOutlineOverlap. The tests take their sizes from OuterHalfSizeOf, so insulation counts
 * throughout. Plan angles, centre heights and vertical lengths are read from the records as they
 * stand and must be filled in beforehand. ArePiecesLinked and ArePiecesTouching are separate: the
 * caller runs them first to leave out joined pairs.
 */
#include "AddIn/KXTA/checks/route_pair_tests.h"

#include "AddIn/KXTA/geom/plan_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kxta {

namespace {

// CandidatePairs pads its plan boxes by 1e-3 to stay beyond this tolerance, so raising it means
// raising that margin too.
constexpr double kPairTolerance = 1e-5;
constexpr int kOnBothSegments = 4;

double PairPlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// A closed axis-parallel rectangle centred on the point.
std::array<host::Point3d, 4> CentredRectangle(const host::Point3d& c, double halfX, double halfY)
{
    return {host::Point3d{c.x - halfX, c.y - halfY, 0}, host::Point3d{c.x + halfX, c.y - halfY, 0},
            host::Point3d{c.x + halfX, c.y + halfY, 0}, host::Point3d{c.x - halfX, c.y + halfY, 0}};
}

bool InsideRectangle(const host::Point3d& c, double halfX, double halfY, const host::Point3d& p)
{
    const std::array<host::Point3d, 4> outline = CentredRectangle(c, halfX, halfY);
    return PointInPolygon(outline, p) == 1;
}

// The plan outlines of two closed polygons cross or touch somewhere.
bool OutlinesMeet(std::span<const host::Point3d> first, std::span<const host::Point3d> second)
{
    // The modulo closes each polygon: with four corners, side 3 runs from corner 3 back to corner
    // 0.
    for (std::size_t i = 0; i < first.size(); ++i) {
        for (std::size_t j = 0; j < second.size(); ++j) {
            host::Point3d at;
            if (IntersectSegments2D(first[i], first[(i + 1) % first.size()], second[j],
                                    second[(j + 1) % second.size()], at) == kOnBothSegments)
                return true;
        }
    }
    return false;
}

// The elevation at x on the side; its start elevation for a side of no x extent.
double SideHeightAtX(const host::Point3d& start, const host::Point3d& end, double x)
{
    // A side running along y would make the division below use a divisor of about zero.
    if (std::fabs(end.x - start.x) < kPairTolerance)
        return start.z;
    // Linear in x and not clamped to the side: from x 0, z 100 to x 10, z 200, x = 4 gives 140 and
    // x = 12 gives 220.
    return start.z + (end.z - start.z) * (x - start.x) / (end.x - start.x);
}

bool StrictlyBetween(double value, double low, double high)
{
    return value > low && value < high;
}

// A horizontal piece h against a vertical piece v (the vertical one's position is its start).
int HorizontalAgainstVertical(const RoutePieceInfo& h, const RoutePieceInfo& v,
                              std::vector<host::Point3d>& points)
{
    host::Point3d foot;
    // The riser is a point in plan, so it must project onto the horizontal piece between its ends;
    // beyond them there is no hit.
    if (FootOnLine(h.start, h.end, v.start, foot) != kFootOnSegment)
        return 0;
    const OuterHalfSize hs = OuterHalfSizeOf(h);
    const OuterHalfSize vs = OuterHalfSizeOf(v);
    const double distance = PairPlanDistance(v.start, foot);
    // A rectangular riser is decided in plan alone: its rectangle is grown by the horizontal
    // piece's half sizes, which reduces that piece to its centreline, and the foot must lie
    // inside. The foot must also be nearer than the riser's full diagonal, 500 for a 400 x 300
    // duct without insulation.
    if (v.shapeKind == shape::kRectDuct) {
        const double diagonal = std::hypot(2 * vs.height, 2 * vs.width);
        if (InsideRectangle(v.start, vs.width + hs.width, vs.height + hs.height, foot) &&
            distance < diagonal) {
            points.push_back(foot);
            return 1;
        }
        return 0;
    }
    // Other risers are compared by half widths, and bare contact is no hit: halves of 50 and 60 at
    // a distance of 110 return 0.
    if (distance >= hs.width + vs.width)
        return 0;
    if (v.fullHeight != 0) {
        points.push_back(foot);
        return 1;
    }
    // The vertical length may be negative, so the ends are ordered first: a centre height of 3000
    // with a length of -1000 gives the band 2000 to 3000.
    const double low = std::min(v.centreHeight, v.centreHeight + v.verticalLength);
    const double high = std::max(v.centreHeight, v.centreHeight + v.verticalLength);
    const double bottom = h.centreHeight - hs.height;
    const double top = h.centreHeight + hs.height;
    // One edge strictly inside the band is enough: with the band 2000 to 3000, a piece centred at
    // 3050 with half height 100 has its bottom at 2950 and hits.
    if (StrictlyBetween(bottom, low, high) || StrictlyBetween(top, low, high)) {
        points.push_back(foot);
        return 1;
    }
    return 0;
}

// Unlike StrictlyBetween, this accepts the limits themselves and takes them in either order.
bool Between(double value, double a, double b)
{
    return value >= std::min(a, b) && value <= std::max(a, b);
}

int BothVertical(const RoutePieceInfo& a, const RoutePieceInfo& b,
                 std::vector<host::Point3d>& points)
{
    // A shared end height is enough to go on: risers from 0 to 3000 and from 3000 to 6000 pass,
    // because the second starts on the first's end.
    if (!Between(a.start.z, b.start.z, b.end.z) && !Between(b.start.z, a.start.z, a.end.z))
        return 0;
    const OuterHalfSize as = OuterHalfSizeOf(a);
    const OuterHalfSize bs = OuterHalfSizeOf(b);
    const bool aRect = a.shapeKind == shape::kRectDuct;
    const bool bRect = b.shapeKind == shape::kRectDuct;
    bool hit = false;
    // Two ducts compare their outlines. A duct against a round riser is grown by the round one's
    // half size, so that only its centre need be tested: half width 200 and pipe half 50 give 250.
    // Two round risers compare the centre distance with the sum of their halves.
    if (aRect && bRect)
        hit = OutlinesMeet(CentredRectangle(a.start, as.width, as.height),
                           CentredRectangle(b.start, bs.width, bs.height));
    else if (aRect)
        hit = InsideRectangle(a.start, as.width + bs.width, as.height + bs.height, b.start);
    else if (bRect)
        hit = InsideRectangle(b.start, bs.width + as.width, bs.height + as.height, a.start);
    else
        hit = PairPlanDistance(a.start, b.start) < as.width + bs.width;
    if (!hit)
        return 0;
    host::Point3d middle;
    PlanMidpoint(a.start, b.start, middle);
    points.push_back(middle);
    return 1;
}

// RightStart and RightEnd rely on this corner order, and consecutive corners must form the sides,
// since the overlap test walks them in a ring.
struct PieceOutline {
    std::array<host::Point3d, 4> corners;  // right start, left start, left end, right end
    const host::Point3d& RightStart() const { return corners[0]; }
    const host::Point3d& RightEnd() const { return corners[3]; }
};

// The corners lie a quarter turn to each side of the plan angle: for a piece along +x with half
// width 50, the right side is at y - 50 and the left at y + 50. CheckOutlineOverlap later reads
// elevations from the right-hand corners.
PieceOutline OutlineOf(const RoutePieceInfo& piece, double halfWidth)
{
    const double right = piece.planAngle - std::numbers::pi / 2.0;
    const double left = piece.planAngle + std::numbers::pi / 2.0;
    PieceOutline o;
    PolarPoint(piece.start, right, halfWidth, o.corners[0]);
    PolarPoint(piece.start, left, halfWidth, o.corners[1]);
    PolarPoint(piece.end, left, halfWidth, o.corners[2]);
    PolarPoint(piece.end, right, halfWidth, o.corners[3]);
    return o;
}

// The outer outline is a rectangle and so convex; with all four corners inside it, the whole inner
// outline is inside.
bool AllCornersInside(const PieceOutline& inner, const PieceOutline& outer)
{
    return std::all_of(inner.corners.begin(), inner.corners.end(), [&](const host::Point3d& p) {
        return PointInPolygon(outer.corners, p) == 1;
    });
}

// Both ends of the inner range must lie strictly inside the outer range widened by d. With the
// outer 1000 to 1200 and d = 100, 950 to 1250 passes, but 900 to 1000 fails because 900 is the
// limit itself.
bool RangeWithin(double minInner, double maxInner, double minOuter, double maxOuter, double d)
{
    return minInner > minOuter - d && minInner < maxOuter + d && maxInner > minOuter - d &&
           maxInner < maxOuter + d;
}

}  // namespace

// Insulation lies on both sides, so it is added twice before halving: a 60 pipe with 20 of
// insulation is 100 across, and each half is 50.
OuterHalfSize OuterHalfSizeOf(const RoutePieceInfo& piece)
{
    const double insulation = 2.0 * piece.insulationThickness;
    if (piece.shapeKind == shape::kPipe) {
        const double outer = piece.pipeOuterDiameter + insulation;
        return {outer / 2.0, outer / 2.0};
    }
    return {(piece.width + insulation) / 2.0, (piece.height + insulation) / 2.0};
}

int CheckPiecePair(RoutePieceInfo a, RoutePieceInfo b, std::vector<host::Point3d>& points)
{
    const bool aHorizontal = a.levelMode == level::kHorizontal;
    const bool bHorizontal = b.levelMode == level::kHorizontal;
    const bool aVertical = a.levelMode == level::kVertical;
    const bool bVertical = b.levelMode == level::kVertical;
    if (aHorizontal && bHorizontal) {
        host::Point3d crossing;
        if (IntersectSegments2D(a.start, a.end, b.start, b.end, crossing) != kOnBothSegments)
            return CheckOutlineOverlap(a, b, points);
        // The centrelines cross only in plan, so each piece's elevation is taken at the crossing.
        const double za = HeightAtX(a.start, a.end, crossing.x);
        const double zb = HeightAtX(b.start, b.end, crossing.x);
        // Contact counts as a hit here: half heights of 50 and 50 with centrelines 100 apart do
        // not return 0.
        if (OuterHalfSizeOf(a).height + OuterHalfSizeOf(b).height < std::fabs(za - zb))
            return 0;
        points.push_back({crossing.x, crossing.y, 0.0});
        return 1;
    }
    if (aHorizontal && bVertical)
        return HorizontalAgainstVertical(a, b, points);
    // The helper takes the horizontal piece first, so the pair is swapped.
    if (aVertical && bHorizontal)
        return HorizontalAgainstVertical(b, a, points);
    if (aVertical && bVertical)
        return BothVertical(a, b, points);
    return 0;
}

// Compares plan outlines first, then the height ranges where they meet. It reads each piece's plan
// angle and marks both pieces on a hit.
int CheckOutlineOverlap(RoutePieceInfo a, RoutePieceInfo b, std::vector<host::Point3d>& points)
{
    const OuterHalfSize as = OuterHalfSizeOf(a);
    const OuterHalfSize bs = OuterHalfSizeOf(b);
    const PieceOutline oa = OutlineOf(a, as.width);
    const PieceOutline ob = OutlineOf(b, bs.width);
    std::vector<double> heightsA, heightsB;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            host::Point3d at;
            if (IntersectSegments2D(oa.corners[i], oa.corners[(i + 1) % 4], ob.corners[j],
                                    ob.corners[(j + 1) % 4], at) != kOnBothSegments)
                continue;
            // Each crossing adds one height per piece, taken along its right side, so both lists
            // fill together.
            heightsA.push_back(SideHeightAtX(oa.RightStart(), oa.RightEnd(), at.x));
            heightsB.push_back(SideHeightAtX(ob.RightStart(), ob.RightEnd(), at.x));
        }
    }
    // With no sides crossing, the outlines are either apart or one holds the other. The held piece
    // then gives its own end heights and the holder its centreline heights at the same x, so
    // neither list is empty when MinMax reads it.
    if (heightsA.empty()) {
        if (AllCornersInside(ob, oa)) {
            heightsA = {a.start.z, a.end.z};
            heightsB = {SideHeightAtX(b.start, b.end, a.start.x),
                        SideHeightAtX(b.start, b.end, a.end.x)};
        } else if (AllCornersInside(oa, ob)) {
            heightsB = {b.start.z, b.end.z};
            heightsA = {SideHeightAtX(a.start, a.end, b.start.x),
                        SideHeightAtX(a.start, a.end, b.end.x)};
        } else {
            return 0;
        }
    }
    const auto [minA, maxA] = MinMax(heightsA);
    const auto [minB, maxB] = MinMax(heightsB);
    const double d = as.width + bs.width;  // half the sum of the outer widths
    // Tried both ways because either range may be the wider: with d = 100, 400 to 500 fits within
    // 0 to 1000, but not the reverse.
    if (!RangeWithin(minB, maxB, minA, maxA, d) && !RangeWithin(minA, maxA, minB, maxB, d))
        return 0;
    host::Point3d middleA, middleB;
    PlanMidpoint(a.start, a.end, middleA);
    PlanMidpoint(b.start, b.end, middleB);
    points.push_back(middleA);
    points.push_back(middleB);
    return 1;
}

// Both directions are searched, so a link recorded on just one of the two pieces is enough.
bool ArePiecesLinked(const RoutePieceInfo& a, const RoutePieceInfo& b)
{
    const auto lists = [](const RoutePieceInfo& owner, host::ObjectId id) {
        return std::find(owner.linkedIds.begin(), owner.linkedIds.end(), id) !=
                   owner.linkedIds.end() ||
               std::find(owner.memberIds.begin(), owner.memberIds.end(), id) !=
                   owner.memberIds.end();
    };
    return lists(a, b.id) || lists(b, a.id);
}

bool ArePiecesTouching(const RoutePieceInfo& a, const RoutePieceInfo& b)
{
    const auto footCoincides = [](const host::Point3d& p, const RoutePieceInfo& other) {
        // A riser's line has no plan length and so no foot: nothing lies on it.
        if (PairPlanDistance(other.start, other.end) < kPairTolerance)
            return false;
        host::Point3d foot;
        // Any foot is accepted, not just one between the ends, so an end point on the extension of
        // the other's line also counts as touching. Elevations are not compared.
        return FootOnLine(other.start, other.end, p, foot) != 0 && SamePlanPoint(foot, p);
    };
    return footCoincides(a.start, b) || footCoincides(a.end, b) || footCoincides(b.start, a) ||
           footCoincides(b.end, a);
}

}  // namespace kxta
