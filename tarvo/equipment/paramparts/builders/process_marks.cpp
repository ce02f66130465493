// Diagonal marks, the nozzle outlet and the boxes behind a front line.
#include "tarvo/equipment/paramparts/builders/process_marks.h"

#include "hostutil/entities.h"
#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/plan_marks.h"
#include "partgeom/kit/sketch.h"

#include <cmath>
#include <vector>

namespace tarvo::paramparts {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

void AddMarkElement(Sketch& sketch, kit::Shape shape, kit::Role role, const wchar_t* layer,
                    const wchar_t* linetype)
{
    sketch.Add({std::move(shape), role, layer != nullptr ? layer : L"", linetype});
}

// Closed path of separate lines, each on the hidden-line layer.
void AddMarkHiddenLines(Sketch& sketch, const std::vector<Point2d>& points)
{
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        AddMarkElement(sketch, kit::LineShape{points[i], points[i + 1]}, kit::Role::Hide, nullptr,
                       kit::kContinuous);
}

void AddMarkVisibleLines(Sketch& sketch, const std::vector<Point2d>& points)
{
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        sketch.Line(points[i], points[i + 1]);
}

// The box family behind a front line: its own layers, an outline of separate lines.
enum class FrontMark { Outward, InwardWave, None };

void AddOnLayer(Sketch& sketch, kit::Shape shape, const wchar_t* layer, const wchar_t* linetype)
{
    AddMarkElement(sketch, std::move(shape), kit::Role::Named, layer, linetype);
}

void AddFrontBoxEdges(Sketch& sketch, const std::vector<Point2d>& closed)
{
    for (std::size_t i = 0; i + 1 < closed.size(); ++i)
        AddOnLayer(sketch, kit::LineShape{closed[i], closed[i + 1]}, L"0", kit::kContinuous);
}

double FrontWholeDegrees(double degrees)
{
    return ApiComn_ConvToRadian(degrees);
}

void AddFrontMark(Sketch& sketch, FrontMark mark, double fy)
{
    const auto at = [fy](double x, double y) { return Point2d{x, fy * y}; };
    const auto line = [&](const Point2d& a, const Point2d& b) {
        AddOnLayer(sketch, kit::LineShape{a, b}, L"0", kit::kContinuous);
    };
    if (mark == FrontMark::Outward) {
        line(at(0, 300), at(0, 1200));
        line(at(-100, 900), at(0, 1200));
        line(at(0, 1200), at(100, 900));
        line(at(-100, 300), at(-100, 600));
        line(at(100, 300), at(100, 600));
    } else if (mark == FrontMark::InwardWave) {
        line(at(0, 300), at(0, 1200));
        line(at(-66.66, 500), at(0, 300));
        line(at(0, 300), at(66.66, 500));
        AddOnLayer(sketch,
                   kit::ArcShape{at(0, 1100), 100, FrontWholeDegrees(270), FrontWholeDegrees(90)},
                   L"0", kit::kContinuous);
        AddOnLayer(sketch,
                   kit::ArcShape{at(0, 900), 100, FrontWholeDegrees(90), FrontWholeDegrees(270)},
                   L"0", kit::kContinuous);
    }
}

int DrawFrontBox(Sketch& sketch, const ParamView& q, int view, FrontMark mark, bool sideFirst)
{
    if (view < 1 || view > 6)
        return 0;
    const double w = q[0] / 2, d = q[1], h = q[2];
    std::vector<Point2d> edges;
    if (view <= 2) {
        const double fy = view == 2 ? -1.0 : 1.0;
        edges = sideFirst ? std::vector<Point2d>{{-w, 0}, {-w, -d}, {w, -d}, {w, 0}, {-w, 0}}
                          : std::vector<Point2d>{{-w, -d}, {w, -d}, {w, 0}, {-w, 0}, {-w, -d}};
        for (Point2d& p : edges)
            p.y *= fy;
        AddFrontBoxEdges(sketch, edges);
        AddOnLayer(sketch, kit::LineShape{{-w - 100, fy * 100}, {w + 100, fy * 100}}, L"3",
                   kit::kDashed);
        AddFrontMark(sketch, mark, fy);
        AddMarkHiddenLines(sketch, edges);
        sketch.ConnectPoint({0, -fy * d});
        for (const Point2d& p : {Point2d{0, 0},
                                 {-w, 0},
                                 {w, 0},
                                 {-w - 100, fy * 100},
                                 {0, fy * 100},
                                 {w + 100, fy * 100}})
            sketch.SnapPoint(p);
        return 0;
    }
    if (view <= 4) {
        const double s = view == 3 ? 1.0 : -1.0;  // view 4 is view 3 mirrored
        const double x0 = view == 3 ? 0.0 : -d, x1 = view == 3 ? d : 0.0;
        edges = sideFirst ? std::vector<Point2d>{{x0, 0}, {x0, -h}, {x1, -h}, {x1, 0}, {x0, 0}}
                          : std::vector<Point2d>{{x0, -h}, {x1, -h}, {x1, 0}, {x0, 0}, {x0, -h}};
        AddFrontBoxEdges(sketch, edges);
        AddMarkHiddenLines(sketch, edges);
        sketch.ConnectPoint({0, -h / 2});
        sketch.SnapPoint({s * d, -h / 2});
        return 0;
    }
    edges = {{-w, 0}, {-w, -h}, {w, -h}, {w, 0}, {-w, 0}};
    AddFrontBoxEdges(sketch, edges);
    AddMarkHiddenLines(sketch, edges);
    sketch.ConnectPoint({0, -h / 2});
    for (const Point2d& p : {Point2d{-w, -h / 2}, {0, -h / 2}, {w, -h / 2}})
        sketch.SnapPoint(p);
    return 0;
}

Point2d OnMarkCircle(double r, double degrees)
{
    const double t = ApiComn_ConvToRadian(degrees);
    return {r * std::cos(t), r * std::sin(t)};
}

}  // namespace
}  // namespace tarvo::paramparts

namespace tpp = tarvo::paramparts;
namespace kit = partgeom::kit;
using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP036(Sketch& sketch, const ParamView& params, int view)
{
    const double w = params[0], d = params[1];
    if (w <= 0.0 || d <= 0.0)
        return -1;
    if (view == 1) {
        const auto c = kit::BoxCorners(w, d);
        kit::AddBoxSides(sketch, w, d);
        sketch.Line(c[3], c[1]);
        kit::AddBoxOutline(sketch, w, d);
        kit::AddBoxConnectPoints(sketch, w, d);
        return 0;
    }
    if (view < 3 || view > 6)
        return -1;
    return ParamPart_DrawBoxElevation(view, w, d, params[2], sketch, 0) == 0 ? 0 : -1;
}

int ParamPart_DrawP037(Sketch& sketch, const ParamView& params, int view)
{
    const double d = params[0];
    if (d <= 0.0)
        return -1;
    if (view == 1) {
        const double r = d / 2;
        sketch.Add({kit::CircleShape{{0, 0}, r}, kit::Role::Visible, {}, kit::kContinuous});
        sketch.Line(tpp::OnMarkCircle(r, 315), tpp::OnMarkCircle(r, 135));
        sketch.Add({kit::CircleShape{{0, 0}, r}, kit::Role::Hide, {}, kit::kContinuous});
        kit::AddBoxConnectPoints(sketch, d, d);
        return 0;
    }
    if (view < 3 || view > 6)
        return -1;
    return ParamPart_DrawBoxElevation(view, d, d, params[1], sketch, 0) == 0 ? 0 : -1;
}

int ParamPart_DrawP363(Sketch& sketch, const ParamView& q, int view)
{
    if (view < 1 || view > 6)
        return 0;
    // The 100 and 6 are fixed lengths of the outlet, not scaled with the symbols.
    const double r1 = q[0] / 2, r2 = q[1] / 2, b = q[2], a = q[4], t = q[5];
    if (view <= 2) {
        sketch.Add({kit::CircleShape{{0, 0}, r1},
                    kit::Role::Visible,
                    {},
                    view == 1 ? kit::kDashed : kit::kContinuous});
        sketch.Add({kit::CircleShape{{0, 0}, r2}, kit::Role::Visible, {}, kit::kContinuous});
        const std::vector<Point2d> square = {{-a, -a}, {a, -a}, {a, a}, {-a, a}, {-a, -a}};
        tpp::AddMarkVisibleLines(sketch, square);
        tpp::AddMarkHiddenLines(sketch, square);
        sketch.ConnectPoint({0, 0});
        return 0;
    }
    const double top = b - 100;
    tpp::AddMarkVisibleLines(sketch, {{-r1, -100}, {r1, -100}, {r1, top}, {-r1, top}, {-r1, -100}});
    tpp::AddMarkVisibleLines(sketch, {{-r2, top}, {r2, top}, {r2, -6}, {-r2, -6}, {-r2, top}});
    tpp::AddMarkVisibleLines(sketch, {{-a, -6}, {a, -6}, {a, t}, {-a, t}, {-a, -6}});
    sketch.Line({-a, 0}, {a, 0});
    tpp::AddMarkHiddenLines(sketch, {{-r1, -100},
                                     {r1, -100},
                                     {r1, top},
                                     {r2, top},
                                     {r2, -6},
                                     {a, -6},
                                     {a, t},
                                     {-a, t},
                                     {-a, -6},
                                     {-r2, -6},
                                     {-r2, top},
                                     {-r1, top},
                                     {-r1, -100}});
    sketch.ConnectPoint({0, t});
    return 0;
}

int ParamPart_DrawP371(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawFrontBox(sketch, params, view, tpp::FrontMark::Outward, false);
}

int ParamPart_DrawP372(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawFrontBox(sketch, params, view, tpp::FrontMark::InwardWave, true);
}

int ParamPart_DrawP373(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawFrontBox(sketch, params, view, tpp::FrontMark::None, false);
}

int ParamPart_DrawP374(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawFrontBox(sketch, params, view, tpp::FrontMark::None, true);
}
