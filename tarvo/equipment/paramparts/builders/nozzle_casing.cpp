// The casing with end and top nozzles: the plan with the casing cut where the top flange hides
// it, the end view with the casing circle between its neck and feet, the side view with the
// drive train. Where a circle misses the line that would cut it, what would start or end on the
// missing point is left out.
#include "tarvo/equipment/paramparts/builders/nozzle_casing.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <cmath>
#include <optional>

namespace tarvo::paramparts::nozzle_casing {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// The dimensions by their letters; g the casing's half length, f the half width of casing and
// drive body, r the casing's radius, t the top nozzle's face, xe the drive end, x2 and x1 the
// bearing frame's and the drive body's ends.
struct Casing {
    double l, a, w, hc, hd;
    kit::NozzleSizes end, top;  // d5, f5 and d6, f6
    double g, f, r, t, xe, x2, x1;
};

Casing CasingOf(const ParamView& params)
{
    Casing c{params[0],
             params[1],
             params[2],
             params[3],
             params[4],
             kit::FlangedNozzle(params[5]),
             kit::FlangedNozzle(params[6]),
             0,
             0,
             0,
             0,
             0,
             0,
             0};
    c.g = (c.a - 25) / 2;
    c.f = (c.w - 50) / 2;
    c.r = c.hd - 50;
    c.t = c.hc + c.hd;
    c.xe = c.l - c.a;
    c.x2 = c.l / 2 - c.a;
    c.x1 = c.x2 + c.l / 8 + 50;
    return c;
}

// How far from the axis a circle of the radius reaches along a line at the offset; none when it
// misses the line (a touching line gives 0).
std::optional<double> HalfChord(double radius, double offset)
{
    const double square = radius * radius - offset * offset;
    if (square < 0.0)
        return std::nullopt;
    return std::sqrt(square);
}

void AddCircle(Sketch& sketch, const Point2d& centre, double radius)
{
    sketch.Add({kit::CircleShape{centre, radius}, Role::Visible, {}, kit::kContinuous});
}

void DrawPlan(Sketch& sketch, const Casing& c)
{
    const double d5 = c.end.pipe, f5 = c.end.flange, d6 = c.top.pipe, f6 = c.top.flange;
    const double g = c.g, f = c.f, a = c.a, w = c.w;
    AddCircle(sketch, {0, 0}, d6 / 2);
    AddCircle(sketch, {0, 0}, f6 / 2);
    if (w - 50 > f6) {
        // The sides are cut where the top flange hides them; where its circle does not reach
        // them they are drawn whole, each half from the axis.
        const double cut = HalfChord(f6 / 2, g).value_or(0.0);
        sketch.Path({{g, cut}, {g, f}, {-g, f}, {-g, cut}});
        sketch.Path({{g, -cut}, {g, -f}, {-g, -f}, {-g, -cut}});
    }
    sketch.Path({{c.xe, f}, {c.x1, f}, {c.x1, -f}, {c.xe, -f}, {c.xe, f}});
    sketch.Path({{c.x1, 20}, {c.x1 - 50, 20}, {c.x1 - 50, -20}, {c.x1, -20}, {c.x1, 20}});
    sketch.Path({{c.x1 - 50, 0.3 * w},
                 {c.x2, 0.3 * w},
                 {c.x2, -0.3 * w},
                 {c.x1 - 50, -0.3 * w},
                 {c.x1 - 50, 0.3 * w}});
    sketch.Path({{c.x2, 20}, {c.x2 - 50, 20}, {c.x2 - 50, -20}, {c.x2, -20}, {c.x2, 20}});
    const double seal = c.x2 - 130, p = d5 / 2;
    sketch.Path({{c.x2 - 50, p}, {seal, p}, {seal, -p}, {c.x2 - 50, -p}, {c.x2 - 50, p}});
    if (f6 > d5) {
        // The shaft's edges leave the top flange where its circle crosses them.
        const double cut = HalfChord(f6 / 2, p).value_or(0.0);
        sketch.Line({cut, -p}, {seal, -p});
        sketch.Line({seal, -p}, {seal, p});
        sketch.Line({seal, p}, {cut, p});
        if (a - 25 > f6 / 2) {
            sketch.Line({-cut, -p}, {-a + 25, -p});
            sketch.Line({-a + 25, p}, {-cut, p});
        }
    } else {
        sketch.Path({{g, -p}, {seal, -p}, {seal, p}, {g, p}});
        sketch.Path({{-g, p}, {-a + 25, p}, {-a + 25, -p}, {-g, -p}});
    }
    sketch.Path(
        {{-a + 25, f5 / 2}, {-a, f5 / 2}, {-a, -f5 / 2}, {-a + 25, -f5 / 2}, {-a + 25, f5 / 2}});
    const double plate = c.xe - 25;
    sketch.Path({{plate, f},
                 {plate, w / 2},
                 {-a + 25, w / 2},
                 {-a + 25, -w / 2},
                 {plate, -w / 2},
                 {plate, -f}});
    sketch.Outline({{plate, f},
                    {plate, w / 2},
                    {-a + 25, w / 2},
                    {-a + 25, f5 / 2},
                    {-a, f5 / 2},
                    {-a, -f5 / 2},
                    {-a + 25, -f5 / 2},
                    {-a + 25, -w / 2},
                    {plate, -w / 2},
                    {plate, -f},
                    {c.xe, -f},
                    {c.xe, f},
                    {plate, f}});
    sketch.SnapPoint({0, 0});
    sketch.ConnectPoint({0, 0});
    sketch.ConnectPoint({-a, 0});
    kit::AddCentreLine(sketch, {c.xe + 25, 0}, {-a - 25, 0});
    kit::AddCentreLine(sketch, {0, w / 2 + 25}, {0, -(w / 2 + 25)});
}

// The end view; the neck and foot points are where the casing circle meets the neck lines and the
// line 50 below the axis. Without them the neck or feet are left out, and so are the outline's
// lines to them and its two arcs.
void DrawEnd(Sketch& sketch, const Casing& c)
{
    const double w = c.w / 2, hc = c.hc, t = c.t, g = c.g, r = c.r;
    const double f5 = c.end.flange, f6 = c.top.flange;
    sketch.Path({{w, 25}, {w, 50}, {-w, 50}, {-w, 25}, {-w, 0}, {w, 0}, {w, 25}, {-w, 25}});
    AddCircle(sketch, {0, hc}, c.end.pipe / 2);
    AddCircle(sketch, {0, hc}, f5 / 2);
    AddCircle(sketch, {0, hc}, r);
    sketch.Path({{f6 / 2, t}, {-f6 / 2, t}, {-f6 / 2, t - 25}, {f6 / 2, t - 25}, {f6 / 2, t}});
    std::optional<Point2d> neckRight, neckLeft, footRight, footLeft;
    if (const auto rise = r >= 0.0 ? HalfChord(r, g) : std::nullopt) {
        neckRight = Point2d{g, hc + *rise};
        neckLeft = Point2d{-g, hc + *rise};
    }
    if (const auto reach = r >= 0.0 ? HalfChord(r, 50) : std::nullopt) {
        footRight = Point2d{*reach, hc - 50};
        footLeft = Point2d{-*reach, hc - 50};
    }
    if (neckRight)
        sketch.Path({*neckRight, {g, t - 25}, {-g, t - 25}, *neckLeft});
    if (footRight)
        sketch.Path({*footLeft, {-w, 50}, {w, 50}, *footRight});
    kit::AddPathWhereKnown(sketch,
                           {Point2d{f6 / 2, t}, Point2d{-f6 / 2, t}, Point2d{-f6 / 2, t - 25},
                            Point2d{-g, t - 25}, neckLeft},
                           Role::Hide);
    kit::AddPathWhereKnown(
        sketch,
        {footLeft, Point2d{-w, 50}, Point2d{-w, 0}, Point2d{w, 0}, Point2d{w, 50}, footRight},
        Role::Hide);
    kit::AddPathWhereKnown(
        sketch, {neckRight, Point2d{g, t - 25}, Point2d{f6 / 2, t - 25}, Point2d{f6 / 2, t}},
        Role::Hide);
    if (neckRight && footRight) {
        const Point2d centre{0, hc};
        for (const auto& [from, to] :
             {std::pair{*neckLeft, *footLeft}, std::pair{*footRight, *neckRight}})
            sketch.Add({kit::ArcShape{centre, r, kit::DirectionAngle(centre, from),
                                      kit::DirectionAngle(centre, to)},
                        Role::Hide,
                        {},
                        kit::kContinuous});
    }
    sketch.SnapPoint({0, 0});
    sketch.ConnectPoint({0, t});
    sketch.ConnectPoint({0, hc});
    kit::AddCentreLine(sketch, {r + 25, hc}, {-(r + 25), hc});
    kit::AddCentreLine(sketch, {0, t + 25}, {0, -25});
}

void DrawSide(Sketch& sketch, const Casing& c)
{
    const double a = c.a, g = c.g, t = c.t, hc = c.hc, xe = c.xe, x1 = c.x1, x2 = c.x2;
    const double p = c.end.pipe / 2, f5 = c.end.flange / 2, f6 = c.top.flange / 2;
    const double plate = xe - 25, seal = x2 - 130, frame = hc + 2 * (c.hd - 25) / 3;
    sketch.Path({{plate, 25},
                 {plate, 50},
                 {-a + 25, 50},
                 {-a + 25, 25},
                 {-a + 25, 0},
                 {plate, 0},
                 {plate, 25},
                 {-a + 25, 25}});
    sketch.Path({{g, 100},
                 {g, t - 25},
                 {-g, t - 25},
                 {-g, 100},
                 {-a + 25, 50},
                 {g, 50},
                 {g, 100},
                 {-g, 100}});
    sketch.Path({{xe, 75}, {xe, t - 25}, {x1, t - 25}, {x1, 50}, {xe, 50}, {xe, 75}, {x1, 75}});
    sketch.Path({{x1, hc + 20}, {x1 - 50, hc + 20}, {x1 - 50, hc - 20}, {x1, hc - 20}});
    sketch.Path({{x1 - 50, 50}, {x1 - 50, frame}, {x2, frame}, {x2, 50}});
    sketch.Path({{x2, hc + 20}, {x2 - 50, hc + 20}, {x2 - 50, hc - 20}, {x2, hc - 20}});
    sketch.Path(
        {{seal, hc - p}, {x2 - 50, hc - p}, {x2 - 50, hc + p}, {seal, hc + p}, {seal, hc - p}});
    sketch.Path({{g, hc - 125}, {seal, hc - 125}, {seal, hc + 125}, {g, hc + 125}});
    sketch.Path({{-g, hc + p}, {-a + 25, hc + p}, {-a + 25, hc - p}, {-g, hc - p}});
    sketch.Path({{f6, t}, {-f6, t}, {-f6, t - 25}, {f6, t - 25}, {f6, t}});
    sketch.Path(
        {{-a + 25, hc + f5}, {-a, hc + f5}, {-a, hc - f5}, {-a + 25, hc - f5}, {-a + 25, hc + f5}});
    sketch.Outline({{xe, t - 25},       {x1, t - 25},   {x1, hc + 20},    {x1 - 50, hc + 20},
                    {x1 - 50, frame},   {x2, frame},    {x2, hc + 20},    {x2 - 50, hc + 20},
                    {x2 - 50, hc + p},  {seal, hc + p}, {seal, hc + 125}, {g, hc + 125},
                    {g, t - 25},        {f6, t - 25},   {f6, t},          {-f6, t},
                    {-f6, t - 25},      {-g, t - 25},   {-g, hc + p},     {-a + 25, hc + p},
                    {-a + 25, hc + f5}, {-a, hc + f5},  {-a, hc - f5},    {-a + 25, hc - f5},
                    {-a + 25, hc - p},  {-g, hc - p},   {-g, 100},        {-a + 25, 50},
                    {-a + 25, 0},       {plate, 0},     {plate, 50},      {xe, 50},
                    {xe, t - 25}});
    sketch.SnapPoint({0, 0});
    sketch.ConnectPoint({0, t});
    sketch.ConnectPoint({-a, hc});
    kit::AddCentreLine(sketch, {xe + 25, hc}, {-(a + 25), hc});
    kit::AddCentreLine(sketch, {0, t + 25}, {0, -25});
}

}  // namespace
}  // namespace tarvo::paramparts::nozzle_casing

int ParamPart_DrawP502(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view)
{
    using namespace tarvo::paramparts::nozzle_casing;
    if (view != 1 && (view < 3 || view > 6))
        return -1;
    const Casing casing = CasingOf(params);
    if (view == 1)
        DrawPlan(sketch, casing);
    else if (view == 3 || view == 4)
        DrawEnd(sketch, casing);
    else
        DrawSide(sketch, casing);
    // Views 4 and 6 mirrored; the snap point at the origin stays where it is.
    kit::TransformForView(view, sketch);
    return 0;
}
