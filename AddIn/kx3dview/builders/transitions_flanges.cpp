// The meshes without a sampled duct path: the half ellipsoid, the round reducer, the transitions
// between a circle and a rectangle, the angle flange and the hopper.
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/builders/mesh_grid.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace kx3d {

namespace {

// The rectangle corner (y, z about its centre) for the whole-degree angle t of a transition:
// one corner per quadrant; none outside 0..360.
std::optional<host::Point2d> QuadrantCorner(int degrees, double width, double height)
{
    // 360 counts as 0, so the last row of a transition meets the same corner as its first.
    if ((degrees >= 0 && degrees < 90) || degrees == 360)
        return host::Point2d(width / 2, height / 2);
    if (degrees >= 90 && degrees < 180)
        return host::Point2d(-width / 2, height / 2);
    if (degrees >= 180 && degrees < 270)
        return host::Point2d(-width / 2, -height / 2);
    if (degrees >= 270 && degrees < 360)
        return host::Point2d(width / 2, -height / 2);
    return std::nullopt;
}

}  // namespace

// The half with z >= 0 of an ellipsoid with semi-axes longRadius in x and y and shortRadius in z.
// u leaves the pole at x = longRadius, and v sweeps each row from the +y side over the top to the
// -y side. With circleN 36, half is 18, which gives 19 rows of 19 vertices, 10 degrees apart.
ElementEntity makeHalfSphere(double longRadius, double shortRadius, const MeshSteps& steps)
{
    if (!(longRadius > 0) || !(shortRadius > 0))
        return nullptr;
    const int segments = steps.Sound().circleN;
    const int half = segments / 2;
    std::vector<host::Point3d> points;
    for (int c = 0; c <= half; ++c) {
        const double u = 2 * std::numbers::pi * c / segments;
        for (int i = 0; i <= half; ++i) {
            const double v = 2 * std::numbers::pi * i / segments;
            points.emplace_back(longRadius * std::cos(u), longRadius * std::sin(u) * std::cos(v),
                                shortRadius * std::sin(u) * std::sin(v));
        }
    }
    // Closing in N joins the last vertex of a row to its first; with circleN 36 both lie at z = 0,
    // so these facets form the flat base. M stays open because the first and last rows shrink to
    // the poles.
    return MakeMeshGrid(half + 1, half + 1, points, false, true);
}

ElementEntity makeCircleToCircle(double inDiameter, double outDiameter, double length,
                                 const MeshSteps& steps)
{
    if (!(inDiameter > 0) || !(outDiameter > 0))
        return nullptr;
    const int segments = steps.Sound().circleN;
    // The outlet's lowest point level with the inlet's: a bottom-flush reducer.
    const double rise = (outDiameter - inDiameter) / 2;
    std::vector<host::Point3d> points;
    for (int i = 0; i <= segments; ++i) {
        const double u = 2 * std::numbers::pi * i / segments;
        points.emplace_back(0, inDiameter / 2 * std::cos(u), inDiameter / 2 * std::sin(u));
        // For an inlet of 200 and an outlet of 300 the rise is 50, so the outlet's lowest point is
        // -150 + 50 = -100, the same as the inlet's.
        points.emplace_back(length, outDiameter / 2 * std::cos(u),
                            outDiameter / 2 * std::sin(u) + rise);
    }
    return MakeMeshGrid(segments + 1, 2, points, true, false);
}

// Each row joins a point of the circle to the rectangle corner of its quadrant. Rows in one
// quadrant share their corner, so the facets between them are triangles; where the quadrant
// changes, the facet spans a whole side of the rectangle.
ElementEntity makeSquareCircleTransition(double diameter, double width, double height,
                                         double length, double gapY, double gapZ, int direction,
                                         const MeshSteps& steps)
{
    if (!(diameter > 0))
        return nullptr;
    // Integer division: an angle of 25 gives 14 steps. An angle above 360 gives 0 and is refused
    // here, before the loop would divide by it.
    const int stepCount = 360 / steps.Sound().ductStepAngle;
    if (stepCount < 1)
        return nullptr;
    const bool circleFirst = direction != 0;
    const double circleX = circleFirst ? 0 : length;
    // The inlet shape is centred on the x axis, and the gap is the rectangle's centre minus the
    // circle's in both directions. With gapY 50 a rectangular outlet sits at y = 50, while a
    // circular outlet sits at y = -50.
    const host::Point2d circleCentre =
        circleFirst ? host::Point2d(0, 0) : host::Point2d(-gapY, -gapZ);
    const double rectangleX = circleFirst ? length : 0;
    const host::Point2d rectangleCentre =
        circleFirst ? host::Point2d(gapY, gapZ) : host::Point2d(0, 0);
    std::vector<host::Point3d> points;
    for (int i = 0; i <= stepCount; ++i) {
        // Multiplying before dividing keeps the rounding from adding up: with 14 steps, i = 5
        // gives 1800 / 14 = 128 and i = 14 gives exactly 360.
        const int degrees = 360 * i / stepCount;  // whole degrees, as the steps are counted
        const host::Point3d circle(circleX, circleCentre.x + diameter / 2 * CosDeg(degrees),
                                   circleCentre.y + diameter / 2 * SinDeg(degrees));
        points.push_back(circle);
        const auto corner = QuadrantCorner(degrees, width, height);
        points.push_back(corner ? host::Point3d(rectangleX, rectangleCentre.x + corner->x,
                                                rectangleCentre.y + corner->y)
                                : circle);
    }
    return MakeMeshGrid(stepCount + 1, 2, points, true, false);
}

ElementEntity makeDuctFlange(double width, double height, double length)
{
    // Under 5 the collar would end below the top of the plate it stands on. The negated test turns
    // NaN away too.
    if (!(length >= 5))
        return nullptr;
    // With w = 400 the plate spans x = 0 to 450, the collar 20 to 430 and the opening 25 to 425.
    const double w = width, h = height, l = length;
    // A plate 5 thick reaching 25 beyond the w x h opening (corner at (25, 25)), a collar 20
    // beyond it from height 5 to l, and a lip back to the opening at l.
    return MakeMeshFromRows(
        {{{0, 0, 0}, {0, 0, 5}, {20, 20, 5}, {20, 20, l}, {25, 25, l}},
         {{0, h + 50, 0}, {0, h + 50, 5}, {20, h + 30, 5}, {20, h + 30, l}, {25, h + 25, l}},
         {{w + 50, h + 50, 0},
          {w + 50, h + 50, 5},
          {w + 30, h + 30, 5},
          {w + 30, h + 30, l},
          {w + 25, h + 25, l}},
         {{w + 50, 0, 0}, {w + 50, 0, 5}, {w + 30, 20, 5}, {w + 30, 20, l}, {w + 25, 25, l}}},
        true, false);
}

ElementEntity makeHopper(double inWidth, double inHeight, double outWidth, double outHeight,
                         double length, double gapY, double gapZ)
{
    if (!(inWidth > 0) || !(inHeight > 0) || !(outWidth > 0) || !(outHeight > 0) || !(length > 0))
        return nullptr;
    // With inWidth 400, outWidth 200 and gapY 50 the outlet runs from 150 to 350: its centre, 250,
    // lies 50 beyond the inlet's, 200.
    const double lowY = (inWidth - outWidth) / 2 + gapY;
    const double highY = (inWidth + outWidth) / 2 + gapY;
    const double lowZ = (inHeight - outHeight) / 2 + gapZ;
    const double highZ = (inHeight + outHeight) / 2 + gapZ;
    // The four rows go round the section corner by corner, since closing in M makes a wall between
    // each row and the next; swapping two would cross the walls.
    return MakeMeshFromRows({{{0, 0, 0}, {length, lowY, lowZ}},
                             {{0, 0, inHeight}, {length, lowY, highZ}},
                             {{0, inWidth, inHeight}, {length, highY, highZ}},
                             {{0, inWidth, 0}, {length, highY, lowZ}}},
                            true, false);
}

}  // namespace kx3d
