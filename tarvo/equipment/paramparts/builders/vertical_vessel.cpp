// The vertical vessel: the plan with both nozzles, and the elevation on its legs.
#include "tarvo/equipment/paramparts/builders/vertical_vessel.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include "host/geom/angles.h"

#include <cmath>
#include <optional>

namespace tarvo::paramparts::vertical_vessel {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;
using MaybePoint = std::optional<Point2d>;

struct Vessel {
    double d, ht, g, b, e;
    kit::NozzleSizes n1, n2;
    double tb, tt, yn, xc, xm;

    explicit Vessel(const ParamView& q)
        : d(q[0]),
          ht(q[3]),
          g(q[4]),
          b(q[5]),
          e(q[6]),
          n1(kit::FlangedNozzle(q[1])),
          n2(kit::FlangedNozzle(q[2]))
    {
        tb = b + d / 4;
        tt = b + ht - d / 4;
        yn = b + ht - g;
        xc = -d / 2 - e + n1.pipe / 4;
        xm = (xc - d / 2 - 165) / 2;
    }
};

// sqrt(D^2/4 - w^2/4): where a pipe edge w/2 off the axis meets the shell; none past the shell.
std::optional<double> ShellReach(double d, double w)
{
    const double root = d * d / 4 - w * w / 4;
    if (!(root >= 0.0))
        return std::nullopt;
    return std::sqrt(root);
}

kit::EllipseShape Cap(const Vessel& v, double y)
{
    return kit::NozzleCap(-v.d / 2 - v.e, y, v.n1.pipe, -1);
}

void AddShellArc(Sketch& sketch, double r, const Point2d& from, const Point2d& to)
{
    sketch.Add({kit::ArcShape{
                    {0, 0}, r, kit::DirectionAngle({0, 0}, from), kit::DirectionAngle({0, 0}, to)},
                Role::Hide,
                {},
                kit::kContinuous});
}

void DrawPlan(Sketch& sketch, const Vessel& v)
{
    const double r = v.d / 2, p1 = v.n1.pipe / 2, f1 = v.n1.flange / 2;
    const double p2 = v.n2.pipe / 2, f2 = v.n2.flange / 2, xc = v.xc;
    MaybePoint r1, r1b, r2, r2b;
    if (const auto y = ShellReach(v.d, v.n2.pipe))
        r1 = Point2d{p2, *y}, r1b = Point2d{-p2, *y};
    if (const auto x = ShellReach(v.d, v.n1.pipe))
        r2 = Point2d{-*x, p1}, r2b = Point2d{-*x, -p1};
    sketch.Add({kit::CircleShape{{0, 0}, r}, Role::Visible, {}, kit::kContinuous});
    sketch.Path({{f2, r + 165}, {-f2, r + 165}, {-f2, r + 135}, {f2, r + 135}, {f2, r + 165}});
    sketch.Line({f2, r + 150}, {-f2, r + 150});
    kit::AddPathWhereKnown(sketch, {r1, Point2d{p2, r + 135}}, Role::Visible);
    kit::AddPathWhereKnown(sketch, {Point2d{-p2, r + 135}, r1b}, Role::Visible);
    sketch.Path({{-r - 135, f1}, {-r - 165, f1}, {-r - 165, -f1}, {-r - 135, -f1}, {-r - 135, f1}});
    sketch.Line({-r - 150, f1}, {-r - 150, -f1});
    kit::AddPathWhereKnown(sketch, {r2, Point2d{-r - 135, p1}}, Role::Visible);
    kit::AddPathWhereKnown(sketch, {Point2d{-r - 135, -p1}, r2b}, Role::Visible);
    sketch.Path({{-r - 165, p1}, {xc, p1}, {xc, -p1}, {-r - 165, -p1}});
    kit::AddEllipse(sketch, Cap(v, 0.0));
    kit::AddPathWhereKnown(
        sketch,
        {r1, Point2d{p2, r + 135}, Point2d{f2, r + 135}, Point2d{f2, r + 165},
         Point2d{-f2, r + 165}, Point2d{-f2, r + 135}, Point2d{-p2, r + 135}, r1b},
        Role::Hide);
    kit::AddPathWhereKnown(sketch,
                           {r2, Point2d{-r - 135, p1}, Point2d{-r - 135, f1}, Point2d{-r - 165, f1},
                            Point2d{-r - 165, p1}, Point2d{xc, p1}},
                           Role::Hide);
    kit::AddPath(sketch,
                 {{xc, -p1}, {-r - 165, -p1}, {-r - 165, -f1}, {-r - 135, -f1}, {-r - 135, -p1}},
                 Role::Hide);
    kit::AddPathWhereKnown(sketch, {Point2d{-r - 135, -p1}, r2b}, Role::Hide);
    kit::AddEllipse(sketch, Cap(v, 0.0), Role::Hide);
    if (r2b && r1)
        AddShellArc(sketch, r, *r2b, *r1);
    if (r1b && r2)
        AddShellArc(sketch, r, *r1b, *r2);
    sketch.ConnectPoint({v.xm, 0});
    sketch.ConnectPoint({v.xm, 0});
    sketch.ConnectPoint({0, r + 165});
    kit::AddCentreLine(sketch, {r + 25, 0}, {-r - v.e - 25, 0});
    kit::AddCentreLine(sketch, {0, r + 190}, {0, -r - 25});
}

void DrawElevation(Sketch& sketch, const Vessel& v, int view)
{
    const std::size_t first = sketch.Size();
    const double r = v.d / 2, tb = v.tb, tt = v.tt, yn = v.yn, xc = v.xc;
    const double p1 = v.n1.pipe / 2, f1 = v.n1.flange / 2;
    // Where the legs' inner lines meet the lower head: none for a shell of 50 or less.
    MaybePoint kr, kl;
    std::optional<kit::EllipseShape> bottom;
    if (v.d > 0.0) {
        const double u = 1 - 100 / v.d, root = 1 - u * u;
        if (root >= 0.0) {
            const double yk = tb - v.d / 4 * std::sqrt(root);
            kr = Point2d{r - 50, yk}, kl = Point2d{-(r - 50), yk};
            bottom = kit::EllipseShape{{0, yk}, r - 50, yk - v.b, 0.0, host::kPi, 0.0};
        }
    }
    const kit::EllipseShape top = kit::HeadEllipse({0, tt}, v.d, 0.0, 0.0, host::kPi);
    sketch.Path({{r, tt}, {-r, tt}, {-r, tb}, {r, tb}, {r, tt}});
    kit::AddEllipse(sketch, top);
    if (bottom)
        kit::AddEllipse(sketch, *bottom);
    sketch.Path({{r, 50},
                 {r, tb},
                 {r - 50, tb},
                 {r - 50, 50},
                 {r - 250, 50},
                 {r - 250, 0},
                 {r + 50, 0},
                 {r + 50, 50},
                 {r - 50, 50}});
    sketch.Path({{-r + 50, 50},
                 {-r + 50, tb},
                 {-r, tb},
                 {-r, 50},
                 {-r - 50, 50},
                 {-r - 50, 0},
                 {-r + 250, 0},
                 {-r + 250, 50},
                 {-r, 50}});
    sketch.Path({{-r, yn + p1},
                 {-r - 135, yn + p1},
                 {-r - 135, yn + f1},
                 {-r - 165, yn + f1},
                 {-r - 165, yn + p1},
                 {xc, yn + p1},
                 {xc, yn - p1},
                 {-r - 165, yn - p1},
                 {-r - 165, yn - f1},
                 {-r - 135, yn - f1},
                 {-r - 135, yn - p1},
                 {-r, yn - p1}});
    sketch.Line({-r - 150, yn + f1}, {-r - 150, yn - f1});
    sketch.Line({-r - 135, yn + p1}, {-r - 135, yn - p1});
    sketch.Line({-r - 165, yn + p1}, {-r - 165, yn - p1});
    kit::AddEllipse(sketch, Cap(v, yn));
    kit::AddPath(sketch, {{r, tt}, {r, 50}}, Role::Hide);
    kit::AddPath(sketch,
                 {{r, 50}, {r + 50, 50}, {r + 50, 0}, {r - 250, 0}, {r - 250, 50}, {r - 50, 50}},
                 Role::Hide);
    kit::AddPathWhereKnown(sketch, {Point2d{r - 50, 50}, kr}, Role::Hide);
    kit::AddPathWhereKnown(sketch, {kl, Point2d{-r + 50, 50}}, Role::Hide);
    kit::AddPath(
        sketch,
        {{-r + 50, 50}, {-r + 250, 50}, {-r + 250, 0}, {-r - 50, 0}, {-r - 50, 50}, {-r, 50}},
        Role::Hide);
    kit::AddPath(sketch, {{-r, 50}, {-r, yn - p1}}, Role::Hide);
    kit::AddPath(sketch,
                 {{-r, yn - p1},
                  {-r - 135, yn - p1},
                  {-r - 135, yn - f1},
                  {-r - 165, yn - f1},
                  {-r - 165, yn - p1},
                  {xc, yn - p1}},
                 Role::Hide);
    kit::AddPath(sketch,
                 {{xc, yn + p1},
                  {-r - 165, yn + p1},
                  {-r - 165, yn + f1},
                  {-r - 135, yn + f1},
                  {-r - 135, yn + p1},
                  {-r, yn + p1}},
                 Role::Hide);
    kit::AddPath(sketch, {{-r, yn + p1}, {-r, tt}}, Role::Hide);
    kit::AddEllipse(sketch, top, Role::Hide);
    kit::AddEllipse(sketch, Cap(v, yn), Role::Hide);
    if (bottom)
        kit::AddEllipse(sketch, *bottom, Role::Hide);
    sketch.ConnectPoint({v.xm, yn + p1});
    sketch.ConnectPoint({v.xm, yn - p1});
    sketch.ConnectPoint({0, v.b + v.ht / 2});
    // Views 4 and 6 are the same drawing seen from the other side.
    kit::TransformForView(view, sketch, first);
}

}  // namespace
}  // namespace tarvo::paramparts::vertical_vessel

namespace vtv = tarvo::paramparts::vertical_vessel;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP511(Sketch& sketch, const ParamView& params, int view)
{
    const vtv::Vessel vessel(params);
    if (view == 1)
        vtv::DrawPlan(sketch, vessel);
    else if (view >= 3 && view <= 6)
        vtv::DrawElevation(sketch, vessel, view);
    else
        return -1;
    return 0;
}
