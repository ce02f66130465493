// The flanged pipe on two stands: the plan with the stands' feet beside the pipe, the end view
// with the saddle and its slot under the pipe, the side view with both stands; the branch points
// evenly spaced along the pipe.
#include "tarvo/equipment/paramparts/builders/pipe_on_stands.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <cmath>

namespace tarvo::paramparts::pipe_on_stands {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// n branch points, the joints' distance l, the axis height h, pipe and flange diameters d and f,
// the body's ends at +-a, the flange faces at +-b, the pipe's underside t, the points' spacing s.
struct Pipe {
    int n;
    double l, h, d, f, a, b, t, s;
};

// A closed chain of four lines through the corners in order.
void AddRect(Sketch& sketch, const Point2d& p0, const Point2d& p1, const Point2d& p2,
             const Point2d& p3)
{
    sketch.Path({p0, p1, p2, p3, p0});
}

// The branch points: n of them spaced s from the pipe body's -X end, none when closer than 20.
void AddBranchPoints(Sketch& sketch, const Pipe& p, double y)
{
    if (p.n < 1 || p.s < 20)
        return;
    double x = -p.a;
    for (int k = 1; k <= p.n; ++k) {
        x += p.s;
        sketch.ConnectPoint({x, y});
    }
}

void DrawPlan(Sketch& sketch, const Pipe& p)
{
    const double a = p.a, b = p.b, half = p.l / 2, r = p.d / 2, rf = p.f / 2;
    const double near = half - 60, far = half - 260;
    AddRect(sketch, {a, r}, {-a, r}, {-a, -r}, {a, -r});
    sketch.Path({{near, r}, {near, r + 100}, {far, r + 100}, {far, r}});
    sketch.Path({{-far, r}, {-far, r + 100}, {-near, r + 100}, {-near, r}});
    sketch.Path({{near, -r}, {near, -r - 100}, {far, -r - 100}, {far, -r}});
    sketch.Path({{-far, -r}, {-far, -r - 100}, {-near, -r - 100}, {-near, -r}});
    AddRect(sketch, {b, rf}, {a, rf}, {a, -rf}, {b, -rf});
    AddRect(sketch, {-a, rf}, {-b, rf}, {-b, -rf}, {-a, -rf});
    sketch.Line({half, rf}, {half, -rf});
    sketch.Line({-half, rf}, {-half, -rf});
    sketch.Outline({{b, rf},           {a, rf},          {a, r},
                    {near, r},         {near, r + 100},  {far, r + 100},
                    {far, r},          {-far, r},        {-far, r + 100},
                    {-near, r + 100},  {-near, r},       {-a, r},
                    {-a, rf},          {-b, rf},         {-b, -rf},
                    {-a, -rf},         {-a, -r},         {-near, -r},
                    {-near, -r - 100}, {-far, -r - 100}, {-far, -r},
                    {far, -r},         {far, -r - 100},  {near, -r - 100},
                    {near, -r},        {a, -r},          {a, -rf},
                    {b, -rf},          {b, rf}});
    sketch.ConnectPoint({b, 0});
    sketch.ConnectPoint({-b, 0});
    sketch.ConnectPoint({half - 300, 0});
    AddBranchPoints(sketch, p, 0);
    kit::AddCentreLine(sketch, {b + 25, 0}, {-(b + 25), 0});
}

void DrawEnd(Sketch& sketch, const Pipe& p)
{
    const double r = p.d / 2, rf = p.f / 2, t = p.t, h = p.h;
    const double w = r + 100, u = r + 50, slot = r - 25;
    AddRect(sketch, {w, 200}, {-w, 200}, {-w, 0}, {w, 0});
    sketch.Path({{u, t},
                 {-u, t},
                 {-u, 200},
                 {-slot, 200},
                 {-slot, t - 75},
                 {slot, t - 75},
                 {slot, 200},
                 {u, 200},
                 {u, t}});
    sketch.Line({u, t - 75}, {-u, t - 75});
    const Point2d centre{0, h};
    sketch.Add({kit::CircleShape{centre, r}, Role::Visible, {}, kit::kContinuous});
    sketch.Add({kit::CircleShape{centre, rf}, Role::Visible, {}, kit::kContinuous});
    // Where the line through the saddle's upper corners meets the flange circle.
    const double reach = std::sqrt(std::max(0.0, p.f * p.f - p.d * p.d)) / 2;
    const Point2d xl{-reach, t}, xr{reach, t};
    sketch.Outline(
        {xl, {-u, t}, {-u, 200}, {-w, 200}, {-w, 0}, {w, 0}, {w, 200}, {u, 200}, {u, t}, xr});
    sketch.Add({kit::ArcShape{centre, rf, kit::DirectionAngle(centre, xr),
                              kit::DirectionAngle(centre, xl)},
                Role::Hide,
                {},
                kit::kContinuous});
    sketch.ConnectPoint({0, h});
    sketch.ConnectPoint({0, h});
    sketch.ConnectPoint({0, t});
    for (int k = 0; k < 4; ++k)
        sketch.ConnectPoint({0, h + r});
    kit::AddCentreLine(sketch, {rf + 25, h}, {-(rf + 25), h});
    kit::AddCentreLine(sketch, {0, h + rf + 25}, {0, h - rf - 25});
}

void DrawSide(Sketch& sketch, const Pipe& p)
{
    const double a = p.a, b = p.b, half = p.l / 2, h = p.h, t = p.t;
    const double top = h + p.d / 2, up = h + p.f / 2, down = h - p.f / 2;
    const double near = half - 60, far = half - 260, sIn = half - 110, sOut = half - 210;
    AddRect(sketch, {a, top}, {-a, top}, {-a, t}, {a, t});
    AddRect(sketch, {near, 200}, {far, 200}, {far, 0}, {near, 0});
    AddRect(sketch, {-far, 200}, {-near, 200}, {-near, 0}, {-far, 0});
    AddRect(sketch, {sIn, t}, {sOut, t}, {sOut, 200}, {sIn, 200});
    AddRect(sketch, {-sOut, t}, {-sIn, t}, {-sIn, 200}, {-sOut, 200});
    AddRect(sketch, {b, up}, {a, up}, {a, down}, {b, down});
    AddRect(sketch, {-a, up}, {-b, up}, {-b, down}, {-a, down});
    sketch.Line({half, up}, {half, down});
    sketch.Line({-half, up}, {-half, down});
    sketch.Outline({{b, up},     {a, up},    {a, top},    {-a, top},    {-a, up},    {-b, up},
                    {-b, down},  {-a, down}, {-a, t},     {-sIn, t},    {-sIn, 200}, {-near, 200},
                    {-near, 0},  {-far, 0},  {-far, 200}, {-sOut, 200}, {-sOut, t},  {sOut, t},
                    {sOut, 200}, {far, 200}, {far, 0},    {near, 0},    {near, 200}, {sIn, 200},
                    {sIn, t},    {a, t},     {a, down},   {b, down},    {b, up}});
    sketch.ConnectPoint({b, h});
    sketch.ConnectPoint({-b, h});
    sketch.ConnectPoint({half - 300, t});
    AddBranchPoints(sketch, p, top);
    kit::AddCentreLine(sketch, {b + 25, h}, {-(b + 25), h});
}

}  // namespace
}  // namespace tarvo::paramparts::pipe_on_stands

int ParamPart_DrawP503(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view)
{
    using namespace tarvo::paramparts::pipe_on_stands;
    // Index 2 is not drawn: whatever it holds, the drawing is the same and the array stays as it
    // was given.
    Pipe p{static_cast<int>(std::trunc(params[0])), params[1], params[3], 0, 0, 0, 0, 0, 0};
    ParamPart_PipeFlangeDiameters(params[4], p.d, p.f);
    if (view != 1 && (view < 3 || view > 6))
        return -1;
    p.a = p.l / 2 - 20;
    p.b = p.l / 2 + 20;
    p.t = p.h - p.d / 2;
    p.s = p.n >= 1 ? (p.l - 40) / (p.n + 1) : 0.0;
    if (view == 1)
        DrawPlan(sketch, p);
    else if (view == 3 || view == 4)
        DrawEnd(sketch, p);
    else
        DrawSide(sketch, p);
    return 0;
}
