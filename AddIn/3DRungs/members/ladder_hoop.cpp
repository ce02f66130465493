/*
 * Plans one cage hoop and extrudes it into a solid. PlanLadderHoop sets the arc centre so that the
 * centre-line circle runs through both leg ends, finds where the left leg's two edges meet the
 * inner and outer arcs, and joins legs and arcs into one outline; the right side is the left one
 * mirrored about the reference's x. MakeCageHoop extrudes that outline and appends the hoop's main
 * points to the caller's list.
 */
#include "AddIn/3DRungs/members/ladder_hoop.h"

#include "AddIn/Steel3D/arc_points.h"
#include "AddIn/Steel3D/input_checks.h"
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/points_angles.h"

#include <algorithm>
#include <cmath>

namespace rungs {

namespace {

// The inner and outer arcs take the same count, so both sides of the band are divided alike.
constexpr int kLadderHoopSteps = 50;
constexpr double kLadderPi = 3.141592653589793;

// Where the leg edge x = edgeX (from the rail line y = railY down by legLength) meets the circle:
// the intersection nearer to the edge's top end, the second on equal distance.
host::Point3d LegMeetsArc(double edgeX, double railY, double legLength,
                          const host::Point3d& center, double radius)
{
    kxcomn::esg::Line edge{{edgeX, railY}, {edgeX, railY - legLength}};
    kxcomn::esg::Circle circle{{center.x, center.y}, radius};
    kxcomn::esg::Point first{};
    kxcomn::esg::Point second{};
    (void)Esg_inter_l2c(&edge, &circle, &first, &second);
    double toFirst = 0;
    double toSecond = 0;
    kxcomn::esg::Line a{{edgeX, railY}, first};
    kxcomn::esg::Line b{{edgeX, railY}, second};
    (void)Esg_line_length(&a, &toFirst);
    (void)Esg_line_length(&b, &toSecond);
    // The edge's line crosses the circle near the leg's end and again on the far side of the
    // centre. The leg has to stop at the crossing nearest the rail, hence the shorter distance.
    const kxcomn::esg::Point& near = toFirst < toSecond ? first : second;
    return {near.x, near.y, 0.0};
}

// The arc about the centre from the junction's direction round the back to its mirror image.
std::vector<host::Point3d> LadderHoopArc(const host::Point3d& center, double radius,
                                         const host::Point3d& junction)
{
    double start = RootComn_Get2PointAngle(junction, center);
    (void)Steel3D_NormalizeDegrees(&start);
    // Mirroring about the vertical through the centre turns an angle t into 180 - t: 130 becomes
    // 50. A start of 200 gives -20, so the result is normalised again.
    double end = 180.0 - start;
    (void)Steel3D_NormalizeDegrees(&end);
    std::vector<host::Point3d> arc;
    (void)Steel3D_GetArcPoints(arc, radius, radius, center.x, center.y, 0.0, start, end,
                               kLadderHoopSteps);
    return arc;
}

}  // namespace

LadderHoopPlan PlanLadderHoop(const host::Point3d& reference, double width, double holdWidth,
                              double legLength, double clearance)
{
    LadderHoopPlan plan;
    const double x0 = reference.x;
    const double y0 = reference.y;
    const double g = width / 2.0;
    const double o = holdWidth / 2.0;
    // The radius must not fall below half the width, or g / radius would exceed 1 and asin would
    // give NaN.
    plan.radius = g + std::max(0.0, clearance);
    const double a = std::asin(g / plan.radius);
    // The cosine comes to g / R and the sine to -sqrt(R * R - g * g) / R, which puts the centre on
    // x0 behind the leg ends. Width 400 and clearance 100 give g = 200, R = 300 and a centre 223.6
    // beyond the ends; clearance 0 puts it level with them.
    plan.center = {x0 - g + plan.radius * std::cos(a - kLadderPi / 2),
                   y0 - legLength + plan.radius * std::sin(a - kLadderPi / 2), 0.0};
    // The two edges end at different heights: with the numbers above and a band of 10, the inner
    // junction lies about 2.2 beyond the nominal leg end and the outer one about 2.2 short of it.
    plan.innerJunction = LegMeetsArc(x0 - g + o, y0, legLength, plan.center, plan.radius - o);
    plan.outerJunction = LegMeetsArc(x0 - g - o, y0, legLength, plan.center, plan.radius + o);
    const host::Point3d& i1 = plan.innerJunction;
    const host::Point3d& i2 = plan.outerJunction;
    const std::vector<host::Point3d> inner = LadderHoopArc(plan.center, plan.radius - o, i1);
    const std::vector<host::Point3d> outer = LadderHoopArc(plan.center, plan.radius + o, i2);

    std::vector<host::Point3d>& outline = plan.outline;
    // The outline starts at the right outer junction, the mirror of i2, since i2.x is x0 - g - o.
    // It goes up the right leg, back along the inner arc from right to left, up and down the left
    // leg, then along the outer arc.
    outline.emplace_back(i2.x + width + holdWidth, i2.y, 0.0);
    outline.emplace_back(x0 + g + o, y0, 0.0);
    outline.emplace_back(x0 + g - o, y0, 0.0);
    outline.emplace_back(i1.x + width - holdWidth, i1.y, 0.0);
    // Both ends of the inner arc are left out because the junctions are added themselves; of five
    // points, indices 3, 2 and 1 go in. Stopping at 3 also keeps the unsigned index from wrapping
    // on a short arc.
    for (std::size_t i = inner.size(); i >= 3; --i)  // second-to-last down to the second
        outline.push_back(inner[i - 2]);
    outline.push_back(i1);
    outline.emplace_back(x0 - g + o, y0, 0.0);
    outline.emplace_back(x0 - g - o, y0, 0.0);
    outline.push_back(i2);
    // i2 is already in, so the outer arc joins from its second point; its last point closes the
    // outline.
    for (std::size_t i = 1; i < outer.size(); ++i)
        outline.push_back(outer[i]);
    return plan;
}

host::ObjectId MakeCageHoop(const host::Point3d& reference, double, double z, double width,
                            double holdWidth, double legLength, double clearance,
                            double thickness, int colorIndex, host::BlockRecord* owner,
                            std::vector<host::Point3d>& references)
{
    LadderHoopPlan plan = PlanLadderHoop(reference, width, holdWidth, legLength, clearance);
    const host::ObjectId solid =
        Steel3D_ExtrudeOutline(plan.outline, z, thickness, colorIndex, owner);

    const host::Point3d& c = plan.center;
    // Taken from the plan's radius, in which a negative clearance already counts as 0.
    const double reach = plan.radius + holdWidth / 2.0;
    const double g = width / 2.0;
    references.emplace_back(c.x - reach, c.y, 0.0);
    references.emplace_back(c.x, c.y - reach, 0.0);
    references.emplace_back(c.x + reach, c.y, 0.0);
    references.push_back(c);
    // Leg ends and rail points lie on the band's centre line, not on corners of the outline.
    references.emplace_back(reference.x - g, reference.y - legLength, 0.0);
    references.emplace_back(reference.x - g, reference.y, 0.0);
    references.emplace_back(reference.x + g, reference.y, 0.0);
    references.emplace_back(reference.x + g, reference.y - legLength, 0.0);
    return solid;
}

}  // namespace rungs
