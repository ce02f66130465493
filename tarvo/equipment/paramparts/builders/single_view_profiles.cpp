// Single-view profiles: a head with a stem, parallel lines, a body on a base and two outlines.
#include "tarvo/equipment/paramparts/builders/single_view_profiles.h"

#include "hostutil/entities.h"
#include "kxcomn/data/curve_intersections.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/plan_marks.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/equipment/paramparts/param_globals.h"

#include "host/geom/point_vector.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace tarvo::paramparts {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// Lines through the points in order, and the outline through them without the last.
void AddProfileOutline(Sketch& sketch, const std::vector<Point2d>& points)
{
    // Writing i + 1 < size() rather than i < size() - 1 matters for an empty list, where the
    // unsigned subtraction would wrap round to a huge count.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        sketch.Line(points[i], points[i + 1]);
    kit::PolylineShape outline;
    // Callers repeat the first point at the end to close the lines. Stopping one short drops that
    // repeat: P241's 25 points give 24 lines and 24 vertices.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        outline.vertices.push_back({points[i], 0.0});
    sketch.Add({std::move(outline), kit::Role::Hide, {}, kit::kContinuous});
}

// The angle of the direction to p, in whole degrees from 0 to 360, in radians.
double StemWholeDegreeAngle(const Point2d& p)
{
    // atan2 answers between -180 and 180, so directions below the X axis need a full turn added:
    // -70.5 becomes 289.5.
    double degrees = std::atan2(p.y, p.x) * 180.0 / std::numbers::pi;
    if (degrees < 0.0)
        degrees += 360.0;
    return ApiComn_ConvToRadian(degrees);
}

// Where the stem's sides leave the circle: the left side's crossing, then the right's.
void StemCrossings(double radius, double s, double reach, Point2d& left, Point2d& right)
{
    // Both calls below fill this one list. Reading found[0] as the left crossing and found[1] as
    // the right one relies on their order.
    std::vector<host::Point3d> found;
    const host::Point3d centre(0, 0, 0);
    (void)RootComn_IntersectionCircleAndLine(centre, radius, {-s, 0, 0}, {-s, -reach, 0}, found, 0);
    (void)RootComn_IntersectionCircleAndLine(centre, radius, {s, -reach, 0}, {s, 0, 0}, found, 0);
    // The crossing worked out by Pythagoras, used where the search gave none. Radius 300 and s 100
    // give 282.8, so the points are (-100, -282.8) and (100, -282.8). The max keeps a negative
    // value out of the root.
    const double y0 = std::sqrt(std::max(radius * radius - s * s, 0.0));
    left = found.size() >= 1 ? Point2d{found[0].x, found[0].y} : Point2d{-s, -y0};
    right = found.size() >= 2 ? Point2d{found[1].x, found[1].y} : Point2d{s, -y0};
}

}  // namespace
}  // namespace tarvo::paramparts

namespace tpp = tarvo::paramparts;
namespace kit = partgeom::kit;
using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP020(Sketch& sketch, const ParamView& params, int view)
{
    const double d = params[0], reach = params[1];
    if (view != 1 || d <= 0.0 || reach <= 0.0)
        return -1;
    const double r = d / 2;
    sketch.Add({kit::CircleShape{{0, 0}, r}, kit::Role::Visible, {}, kit::kContinuous});
    // The reach is measured from the circle's centre, so a shorter one would end inside the head;
    // then only the circle is drawn, visible and as outline. D 600 with L 800 gives a stem 200
    // wide that shows 500 below the circle.
    if (reach >= r) {
        const double s = d / 6;
        Point2d a0, a1;
        tpp::StemCrossings(r, s, reach, a0, a1);
        sketch.Path({a0, {-s, -reach}, {s, -reach}, a1});
        // From the right crossing anticlockwise over the top to the left one, about 289.5 to 250.5
        // degrees for D 600. Swapping the angles would give the short piece between the stem's
        // sides instead.
        sketch.Add(
            {kit::ArcShape{{0, 0}, r, tpp::StemWholeDegreeAngle(a1), tpp::StemWholeDegreeAngle(a0)},
             kit::Role::Hide,
             {},
             kit::kContinuous});
        sketch.Outline({a0, {-s, -reach}, {s, -reach}, a1});
    } else {
        sketch.Add({kit::CircleShape{{0, 0}, r}, kit::Role::Hide, {}, kit::kContinuous});
    }
    sketch.ConnectPoint({0, 0});
    return 0;
}

int ParamPart_DrawP023(Sketch& sketch, const ParamView& params, int view)
{
    const double w = params[0], d = params[1];
    if (view != 1 || w <= 0.0 || d <= 0.0)
        return -1;
    const double x = w / 2, y = d / 2;
    // Only the two long edges are drawn; the ends stay open and no outline is added.
    sketch.Line({-x, -y}, {x, -y});
    sketch.Line({x, y}, {-x, y});
    // The centre, then both ends and the middle of each line.
    for (const Point2d& p : {Point2d{0, 0}, {-x, -y}, {0, -y}, {x, -y}, {x, y}, {0, y}, {-x, y}})
        sketch.ConnectPoint(p);
    return 0;
}

int ParamPart_DrawP024(Sketch& sketch, const ParamView& params, int view)
{
    const double w = params[0], h = params[1];
    if (view != 1 || w <= 0.0 || h <= 0.0)
        return -1;
    const double f = gblParam_symbolFactor, x = w / 2;
    // The base stands out 100 on each side and is 150 deep, both scaled by the symbol factor,
    // while W and H are not. W 400 and H 600 at factor 1 give x from -300 to 300 and a lower edge
    // at -750.
    const double x0 = -x - 100 * f, x1 = x + 100 * f, y0 = -h - 150 * f;
    // Left open at the bottom, because the upper edge of the base closes it.
    sketch.Path({{-x, -h}, {-x, 0}, {x, 0}, {x, -h}});
    sketch.Path({{x0, y0}, {x1, y0}, {x1, -h}, {x0, -h}, {x0, y0}});
    // Halfway down the base, 75 being half of its depth of 150.
    sketch.Add({kit::LineShape{{x0, -h - 75 * f}, {x1, -h - 75 * f}},
                kit::Role::Visible,
                {},
                kit::kDashed});
    // Runs round body and base as one shape, leaving out the edge they share.
    sketch.Outline(
        {{-x, -h}, {-x, 0}, {x, 0}, {x, -h}, {x1, -h}, {x1, y0}, {x0, y0}, {x0, -h}, {-x, -h}});
    sketch.ConnectPoint({0, 0});
    sketch.SnapPoint({0, -h});
    return 0;
}

int ParamPart_DrawP241(Sketch& sketch, const ParamView& q, int view, int variant)
{
    if (view != 1)
        return -1;
    if (variant < 1 || variant > 4)
        return -1;
    const bool tallRight = variant == 1 || variant == 3;
    const double farEnd = q[0] + q[11] / 2;
    // The taller end always goes with farEnd. With q[0] 500 and q[11] 40 that end lies 520 from
    // the origin, the other at q[1].
    const double el = tallRight ? q[1] : farEnd, er = tallRight ? farEnd : q[1];
    // The taller end is 100 higher in all, 50 above and 50 below the axis: q[12] 200 gives 200 and
    // 300.
    const double hl = tallRight ? q[12] : q[12] + 100, hr = tallRight ? q[12] + 100 : q[12];
    // Half the width of the foot, which stands out 50 beyond q[14] / 2 on each side: q[14] 300
    // gives 200 against 150.
    const double foot = (q[14] + 100) / 2;
    // Clockwise from the lower left corner: up the left end, over the neck, down the right end,
    // round the foot and back. The order matters, since neighbouring points are joined by lines.
    const std::vector<Point2d> points = {
        {-el, -hl / 2},      {-el, hl / 2},       {-q[3], hl / 2},     {-q[3], q[10]},
        {-q[13] / 2, q[10]}, {-q[13] / 2, q[8]},  {q[13] / 2, q[8]},   {q[13] / 2, q[10]},
        {q[2], q[10]},       {q[2], hr / 2},      {er, hr / 2},        {er, -hr / 2},
        {q[2], -hr / 2},     {q[2], -q[9]},       {q[14] / 2, -q[9]},  {q[14] / 2, -q[7]},
        {foot, -q[7]},       {foot, -q[7] - 10},  {-foot, -q[7] - 10}, {-foot, -q[7]},
        {-q[14] / 2, -q[7]}, {-q[14] / 2, -q[9]}, {-q[2], -q[9]},      {-q[2], -hl / 2},
        {-el, -hl / 2},
    };
    tpp::AddProfileOutline(sketch, points);
    sketch.ConnectPoint({0, 0});
    return 0;
}

int ParamPart_DrawP251(Sketch& sketch, const ParamView& q, int view)
{
    if (view != 1)
        return -1;
    // Three lengths added and centred on the origin: 100, 400 and 100 put the ends at -300 and
    // 300.
    const double l = q[6] + q[3] + q[9], h = q[5] / 2, top = q[25] + q[23];
    const std::vector<Point2d> points = {
        {-l / 2, -h},        {-l / 2, h},       {-q[19] / 2, h},  {-q[19] / 2, q[25]},
        {-q[22] / 2, q[25]}, {-q[22] / 2, top}, {q[22] / 2, top}, {q[22] / 2, q[25]},
        {q[19] / 2, q[25]},  {q[19] / 2, h},    {l / 2, h},       {l / 2, -h},
        {-l / 2, -h},
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        sketch.Line(points[i], points[i + 1]);
    // The flange lines at both ends, then the outline.
    sketch.Line({-l / 2, -q[8] / 2}, {-l / 2, q[8] / 2});
    // Each flange line lies on the body's end edge and shows only where it is longer: 400 against
    // a body height of 300 stands out 50 above and below. Neither line enters the outline.
    sketch.Line({l / 2, -q[2] / 2}, {l / 2, q[2] / 2});
    kit::PolylineShape outline;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        outline.vertices.push_back({points[i], 0.0});
    sketch.Add({std::move(outline), kit::Role::Hide, {}, kit::kContinuous});
    sketch.ConnectPoint({0, 0});
    return 0;
}
