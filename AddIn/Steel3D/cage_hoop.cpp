/*
 * Works out the plan of a U-shaped flat bar and extrudes it into a solid. The shape function
 * places the centre, finds where the straight legs meet the inner and outer arcs, and strings legs
 * and arcs into one closed outline. The maker hands that outline to the extrusion, which empties
 * it, and then derives the reference points from the centre and radius that remain. The plan is
 * symmetrical about base.x, so only the left junctions are computed and the right ones follow by
 * offset.
 */
#include "AddIn/Steel3D/cage_hoop.h"

#include "AddIn/Steel3D/arc_points.h"
#include "AddIn/Steel3D/input_checks.h"
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/points_angles.h"

#include <cmath>

namespace {

// The largest count Steel3D_GetArcPoints accepts; a higher one would leave both arcs empty.
constexpr int kHoopArcSegments = 50;

// Where the vertical line x = lineX meets the circle, the point nearer to (lineX, railY).
host::Point3d HoopJunction(double lineX, double railY, const host::Point3d& center, double radius)
{
    kxcomn::esg::Line line{{lineX, railY}, {lineX, railY - 1.0}};
    kxcomn::esg::Circle circle{{center.x, center.y}, radius};
    kxcomn::esg::Point first{};
    kxcomn::esg::Point second{};
    (void)Esg_inter_l2c(&line, &circle, &first, &second);
    // The line cuts the circle above and below the centre; the leg comes down from the rail, so
    // the crossing nearer the rail is the one it meets.
    const bool firstNearer = std::abs(first.y - railY) <= std::abs(second.y - railY);
    const kxcomn::esg::Point& near = firstNearer ? first : second;
    return {near.x, near.y, 0.0};
}

// The arc about center from the junction's direction to its mirror about the vertical.
std::vector<host::Point3d> HoopArc(const host::Point3d& center, double radius,
                                   const host::Point3d& junction, double& start)
{
    start = RootComn_Get2PointAngle(junction, center);
    (void)Steel3D_NormalizeDegrees(&start);
    // Mirroring about the vertical turns an angle a into 180 - a: a start of 125 degrees ends at
    // 55, and the counter-clockwise sweep of 290 degrees passes behind the climber.
    double end = 180.0 - start;
    (void)Steel3D_NormalizeDegrees(&end);
    std::vector<host::Point3d> arc;
    (void)Steel3D_GetArcPoints(arc, radius, radius, center.x, center.y, 0.0, start, end,
                               kHoopArcSegments);
    return arc;
}

}  // namespace

CageHoopShape Steel3D_CageHoopShape(const host::Point3d& base, double ladderWidth, double barWidth,
                                    double legLength, double clearance)
{
    CageHoopShape shape;
    const double halfWidth = ladderWidth / 2.0;
    const double halfBar = barWidth / 2.0;
    // With width 600 and clearance 200 the radius is 500 and the root below is 400, so legs of 100
    // put the centre 500 behind the rail line. The clearance must not be negative, or the root has
    // no real value.
    shape.radius = halfWidth + clearance;  // R: of the bar's centre line
    // C: the centre line passes through both rail lines at leg depth.
    shape.center = host::Point3d(
        base.x, base.y - legLength - std::sqrt(shape.radius * shape.radius - halfWidth * halfWidth),
        0.0);
    const double leftRail = base.x - halfWidth;
    // The inner face lies half a bar inside the centre line and the outer face half a bar outside,
    // so the two junctions differ in depth. With the numbers above and a bar of 50, they lie about
    // 113 and 88 behind the rail line.
    shape.innerLeft =
        HoopJunction(leftRail + halfBar, base.y, shape.center, shape.radius - halfBar);
    shape.outerLeft =
        HoopJunction(leftRail - halfBar, base.y, shape.center, shape.radius + halfBar);
    // The inner faces are ladderWidth - barWidth apart and the outer ones ladderWidth + barWidth:
    // 550 and 650 in the example.
    const host::Point3d innerRight(shape.innerLeft.x + ladderWidth - barWidth, shape.innerLeft.y,
                                   0.0);
    const host::Point3d outerRight(shape.outerLeft.x + ladderWidth + barWidth, shape.outerLeft.y,
                                   0.0);
    const std::vector<host::Point3d> inner =
        HoopArc(shape.center, shape.radius - halfBar, shape.innerLeft, shape.innerStartDeg);
    const std::vector<host::Point3d> outer =
        HoopArc(shape.center, shape.radius + halfBar, shape.outerLeft, shape.outerStartDeg);

    std::vector<host::Point3d>& outline = shape.outline;
    // The order is right leg, inner arc backwards, left leg, outer arc forwards. This keeps the
    // bar on the left of the path, which makes it counter-clockwise; the extrusion direction
    // depends on that.
    outline.push_back(outerRight);
    outline.emplace_back(base.x + halfWidth + halfBar, base.y, 0.0);
    outline.emplace_back(base.x + halfWidth - halfBar, base.y, 0.0);
    outline.push_back(innerRight);
    // Both arc ends are skipped because the junctions are added by themselves. With 51 points the
    // indexes run from 49 down to 1, and stopping at 3 keeps the unsigned i - 2 from reaching 0.
    for (std::size_t i = inner.size(); i >= 3; --i)  // second-to-last back to the second
        outline.push_back(inner[i - 2]);
    outline.push_back(shape.innerLeft);
    outline.emplace_back(leftRail + halfBar, base.y, 0.0);
    outline.emplace_back(leftRail - halfBar, base.y, 0.0);
    outline.push_back(shape.outerLeft);
    // Starts after the left junction, already added, and keeps the last point, which closes the
    // outline at the outer right junction.
    for (std::size_t i = 1; i < outer.size(); ++i)
        outline.push_back(outer[i]);
    return shape;
}

host::ObjectId Steel3D_MakeCageHoop(const host::Point3d& base, double elevation, double ladderWidth,
                                    double barWidth, double legLength, double clearance,
                                    double thickness, int colorIndex, host::BlockRecord* owner,
                                    std::vector<host::Point3d>& references)
{
    CageHoopShape shape = Steel3D_CageHoopShape(base, ladderWidth, barWidth, legLength, clearance);
    // Counter-clockwise seen from above, so the bar rises from the elevation.
    const host::ObjectId solid =
        Steel3D_ExtrudeOutline(shape.outline, elevation, thickness, colorIndex, owner);

    const host::Point3d& center = shape.center;
    const double halfWidth = ladderWidth / 2.0;
    // Half a bar beyond the centre line, the outer face: 525 in the example.
    const double outermost = shape.radius + barWidth / 2.0;
    references.emplace_back(center.x - outermost, center.y, 0.0);
    references.emplace_back(center.x, center.y - outermost, 0.0);
    references.emplace_back(center.x + outermost, center.y, 0.0);
    // Callers find these points by position, counted from the list's size before the call, so the
    // order must stay.
    references.push_back(center);
    references.emplace_back(base.x - halfWidth, base.y - legLength, 0.0);
    references.emplace_back(base.x - halfWidth, base.y, 0.0);
    references.emplace_back(base.x + halfWidth, base.y, 0.0);
    references.emplace_back(base.x + halfWidth, base.y - legLength, 0.0);
    return solid;
}
