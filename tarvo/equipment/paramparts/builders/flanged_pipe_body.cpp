// The flanged pipe body: the body and cap, then the nozzles as circles, as seen along the body or
// as stubs, with the outline and the centre lines.
#include "tarvo/equipment/paramparts/builders/flanged_pipe_body.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <array>
#include <cmath>
#include <optional>

namespace tarvo::paramparts::flanged_pipe_body {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;
using MaybePoint = std::optional<Point2d>;

struct PipeBody {
    std::array<kit::NozzleSizes, 5> n;  // the body and the four nozzles
    double c, f, hn;
    double xh, xn2, yf;

    explicit PipeBody(const ParamView& q)
        : n{kit::FlangedNozzle(q[0]), kit::FlangedNozzle(q[1]), kit::FlangedNozzle(q[2]),
            kit::FlangedNozzle(q[3]), kit::FlangedNozzle(q[4])},
          c(q[5]),
          f(q[6]),
          hn(q[7])
    {
        xh = f / 2 + c - n[0].pipe / 4;
        xn2 = f / 2 + c - 250;
        yf = n[0].pipe / 2 + hn;
    }
    double D0() const { return n[0].pipe; }
    double F0() const { return n[0].flange; }
};

kit::EllipseShape Cap(const PipeBody& b)
{
    return kit::NozzleCap(b.f / 2 + b.c, 0.0, b.D0(), 1);
}

std::vector<Point2d> BodyPath(const PipeBody& b)
{
    const double x = b.f / 2, r = b.D0() / 2, rf = b.F0() / 2, xh = b.xh;
    return {{xh, r},       {x + 15, r},   {x + 15, rf},  {x - 15, rf},   {x - 15, r},
            {-x + 15, r},  {-x + 15, rf}, {-x - 15, rf}, {-x - 15, -rf}, {-x + 15, -rf},
            {-x + 15, -r}, {x - 15, -r},  {x - 15, -rf}, {x + 15, -rf},  {x + 15, -r},
            {xh, -r},      {xh, r}};
}

void DrawBody(Sketch& sketch, const PipeBody& b)
{
    const double x = b.f / 2, r = b.D0() / 2, rf = b.F0() / 2;
    kit::AddPath(sketch, BodyPath(b), Role::Visible);
    sketch.Line({x, rf}, {x, -rf});
    sketch.Line({-x, rf}, {-x, -rf});
    sketch.Line({x - 15, r}, {x - 15, -r});
    sketch.Line({-x + 15, r}, {-x + 15, -r});
    sketch.Line({x + 15, r}, {x + 15, -r});
    kit::AddEllipse(sketch, Cap(b));
}

void AddCircle(Sketch& sketch, const Point2d& centre, double radius, const wchar_t* linetype)
{
    sketch.Add({kit::CircleShape{centre, radius}, Role::Visible, {}, linetype});
}

void DrawPlan(Sketch& sketch, const PipeBody& b)
{
    DrawBody(sketch, b);
    AddCircle(sketch, {0, 0}, b.n[1].pipe / 2, kit::kContinuous);
    AddCircle(sketch, {0, 0}, b.n[1].flange / 2, kit::kContinuous);
    AddCircle(sketch, {b.xn2, 0}, b.n[2].pipe / 2, kit::kContinuous);
    AddCircle(sketch, {b.xn2, 0}, b.n[2].flange / 2, kit::kContinuous);
    AddCircle(sketch, {b.f, 0}, b.n[3].pipe / 2, kit::kDashed);
    AddCircle(sketch, {b.f, 0}, b.n[3].flange / 2, kit::kDashed);
    std::vector<Point2d> outline = BodyPath(b);
    outline.pop_back();
    kit::AddPath(sketch, outline, Role::Hide);
    kit::AddEllipse(sketch, Cap(b), Role::Hide);
    for (const Point2d& p : {Point2d{0, 0}, Point2d{0, 0}, Point2d{b.f, 0}, Point2d{b.xn2, 0}})
        sketch.ConnectPoint(p);
    kit::AddCentreLine(sketch, {b.f / 2 + b.c + 25, 0}, {-b.f / 2 - 40, 0});
}

// Where a nozzle pipe's edges meet the circle of the body flange, on the side s (+1 above);
// none for a pipe as wide as the flange or wider.
std::optional<double> FlangeReach(const PipeBody& b, double pipe)
{
    const double root = b.F0() * b.F0() / 4 - pipe * pipe / 4;
    if (!(root > 0.0))
        return std::nullopt;
    return std::sqrt(root);
}

void AddShellArc(Sketch& sketch, double r, const Point2d& from, const Point2d& to)
{
    sketch.Add({kit::ArcShape{
                    {0, 0}, r, kit::DirectionAngle({0, 0}, from), kit::DirectionAngle({0, 0}, to)},
                Role::Hide,
                {},
                kit::kContinuous});
}

void DrawEnd(Sketch& sketch, const PipeBody& b)
{
    const double yf = b.yf, p1 = b.n[1].pipe / 2, f1 = b.n[1].flange / 2;
    const double p4 = b.n[4].pipe / 2, f4 = b.n[4].flange / 2;
    MaybePoint u1, u1b, w4, w4b;
    if (const auto y = FlangeReach(b, b.n[1].pipe))
        u1 = Point2d{p1, *y}, u1b = Point2d{-p1, *y};
    if (const auto y = FlangeReach(b, b.n[4].pipe))
        w4 = Point2d{p4, -*y}, w4b = Point2d{-p4, -*y};
    AddCircle(sketch, {0, 0}, b.F0() / 2, kit::kContinuous);
    AddCircle(sketch, {0, 0}, b.D0() / 2, kit::kDashed);
    sketch.Path({{f1, yf}, {-f1, yf}, {-f1, yf - 30}, {f1, yf - 30}, {f1, yf}});
    sketch.Path({{f4, -yf + 30}, {-f4, -yf + 30}, {-f4, -yf}, {f4, -yf}, {f4, -yf + 30}});
    kit::AddPathWhereKnown(sketch, {u1, Point2d{p1, yf - 30}}, Role::Visible);
    kit::AddPathWhereKnown(sketch, {Point2d{-p1, yf - 30}, u1b}, Role::Visible);
    kit::AddPathWhereKnown(sketch, {w4, Point2d{p4, -yf + 30}}, Role::Visible);
    kit::AddPathWhereKnown(sketch, {Point2d{-p4, -yf + 30}, w4b}, Role::Visible);
    kit::AddPathWhereKnown(sketch,
                           {u1, Point2d{p1, yf - 30}, Point2d{f1, yf - 30}, Point2d{f1, yf},
                            Point2d{-f1, yf}, Point2d{-f1, yf - 30}, Point2d{-p1, yf - 30}, u1b},
                           Role::Hide);
    kit::AddPathWhereKnown(sketch,
                           {w4, Point2d{p4, -yf + 30}, Point2d{f4, -yf + 30}, Point2d{f4, -yf},
                            Point2d{-f4, -yf}, Point2d{-f4, -yf + 30}, Point2d{-p4, -yf + 30}, w4b},
                           Role::Hide);
    if (w4 && u1)
        AddShellArc(sketch, b.F0() / 2, *w4, *u1);
    if (u1b && w4b)
        AddShellArc(sketch, b.F0() / 2, *u1b, *w4b);
    for (const Point2d& p : {Point2d{0, yf}, Point2d{0, -yf}, Point2d{0, -yf}, Point2d{0, yf}})
        sketch.ConnectPoint(p);
    kit::AddCentreLine(sketch, {b.F0() / 2 + 25, 0}, {-b.F0() / 2 - 25, 0});
    kit::AddCentreLine(sketch, {0, yf + 25}, {0, -yf - 25});
}

// A nozzle stub at x on the side s (+1 on top, -1 below) as the front sees it.
void AddStub(Sketch& sketch, const PipeBody& b, double x, double s, const kit::NozzleSizes& n)
{
    const double r = b.D0() / 2, yf = b.yf, p = n.pipe / 2, f = n.flange / 2;
    sketch.Path({{x + p, s * r},
                 {x + p, s * (yf - 30)},
                 {x + f, s * (yf - 30)},
                 {x + f, s * yf},
                 {x - f, s * yf},
                 {x - f, s * (yf - 30)},
                 {x + p, s * (yf - 30)}});
    sketch.Line({x - p, s * (yf - 30)}, {x - p, s * r});
}

void DrawFront(Sketch& sketch, const PipeBody& b, int view)
{
    const std::size_t first = sketch.Size();
    DrawBody(sketch, b);
    AddStub(sketch, b, 0.0, 1, b.n[1]);
    AddStub(sketch, b, b.xn2, 1, b.n[2]);
    AddStub(sketch, b, b.f, -1, b.n[3]);
    AddStub(sketch, b, 0.0, -1, b.n[4]);
    const double x = b.f / 2, r = b.D0() / 2, rf = b.F0() / 2, yf = b.yf, xh = b.xh;
    const double x2 = b.xn2, p1 = b.n[1].pipe / 2, f1 = b.n[1].flange / 2;
    const double p2 = b.n[2].pipe / 2, f2 = b.n[2].flange / 2, p3 = b.n[3].pipe / 2;
    const double f3 = b.n[3].flange / 2, p4 = b.n[4].pipe / 2, f4 = b.n[4].flange / 2;
    const double xf = b.f;
    kit::AddPath(sketch,
                 {{xh, r},
                  {x2 + p2, r},
                  {x2 + p2, yf - 30},
                  {x2 + f2, yf - 30},
                  {x2 + f2, yf},
                  {x2 - f2, yf},
                  {x2 - f2, yf - 30},
                  {x2 - p2, yf - 30},
                  {x2 - p2, r},
                  {x + 15, r},
                  {x + 15, rf},
                  {x - 15, rf},
                  {x - 15, r},
                  {p1, r},
                  {p1, yf - 30},
                  {f1, yf - 30},
                  {f1, yf},
                  {-f1, yf},
                  {-f1, yf - 30},
                  {-p1, yf - 30},
                  {-p1, r},
                  {-x + 15, r},
                  {-x + 15, rf},
                  {-x - 15, rf},
                  {-x - 15, -rf},
                  {-x + 15, -rf},
                  {-x + 15, -r},
                  {-p4, -r},
                  {-p4, -yf + 30},
                  {-f4, -yf + 30},
                  {-f4, -yf},
                  {f4, -yf},
                  {f4, -yf + 30},
                  {p4, -yf + 30},
                  {p4, -r},
                  {x - 15, -r},
                  {x - 15, -rf},
                  {x + 15, -rf},
                  {x + 15, -r},
                  {xf - p3, -r},
                  {xf - p3, -yf + 30},
                  {xf - f3, -yf + 30},
                  {xf - f3, -yf},
                  {xf + f3, -yf},
                  {xf + f3, -yf + 30},
                  {xf + p3, -yf + 30},
                  {xf + p3, -r},
                  {xh, -r}},
                 Role::Hide);
    kit::AddEllipse(sketch, Cap(b), Role::Hide);
    for (const Point2d& p : {Point2d{0, yf}, Point2d{0, -yf}, Point2d{xf, -yf}, Point2d{x2, yf}})
        sketch.ConnectPoint(p);
    kit::AddCentreLine(sketch, {b.f / 2 + b.c + 25, 0}, {-b.f / 2 - 40, 0});
    kit::AddCentreLine(sketch, {0, yf + 25}, {0, -yf - 25});
    kit::TransformForView(view, sketch, first);
}

}  // namespace
}  // namespace tarvo::paramparts::flanged_pipe_body

namespace fpb = tarvo::paramparts::flanged_pipe_body;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP512(Sketch& sketch, const ParamView& params, int view)
{
    const fpb::PipeBody body(params);
    if (view == 1)
        fpb::DrawPlan(sketch, body);
    else if (view == 3 || view == 4)
        fpb::DrawEnd(sketch, body);
    else if (view == 5 || view == 6)
        fpb::DrawFront(sketch, body, view);
    else
        return -1;
    return 0;
}
