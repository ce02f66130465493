// Box-on-strip plan symbols: the open box, the strip, the outline and the points.
#include "tarvo/equipment/paramparts/builders/strip_symbols.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/equipment/paramparts/param_globals.h"

#include <cmath>
#include <vector>

namespace tarvo::paramparts {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// The quarter turn of the turned symbol, as the host's rotation is given it.
constexpr double kStripQuarterTurn = 1.570796326789945;

// Turns a point anticlockwise about the origin, so (-200, -300) lands on (300, -200). The cosine
// of the constant is about 5e-12 rather than zero, so turned coordinates keep a tiny remainder and
// should not be compared for equality.
Point2d StripTurned(const Point2d& p)
{
    const double c = std::cos(kStripQuarterTurn), s = std::sin(kStripQuarterTurn);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// The figure of a box on a strip: the box's three sides, the strip's four, the outline.
struct StripFigure {
    Point2d box[4];    // the open side between the last and the first
    Point2d strip[5];  // closed
    // One contour round box and strip together, closed by repeating its first point; the edge the
    // two share is left out.
    Point2d outline[9];
};

// The box W x D below the origin, the strip of depth s overhanging it by m.
StripFigure StripUnderBox(double w, double d, double m, double s)
{
    // With W 400, D 300, m 100 and s 100 the box spans x -200 to 200 and y -300 to 0, the strip x
    // -300 to 300 and y -400 to -300.
    const double x = w / 2, xs = w / 2 + m;
    return {{{-x, -d}, {-x, 0}, {x, 0}, {x, -d}},
            {{-xs, -d - s}, {xs, -d - s}, {xs, -d}, {-xs, -d}, {-xs, -d - s}},
            {{-x, -d},
             {-x, 0},
             {x, 0},
             {x, -d},
             {xs, -d},
             {xs, -d - s},
             {-xs, -d - s},
             {-xs, -d},
             {-x, -d}}};
}

void AddStripFigure(Sketch& sketch, const StripFigure& figure, bool withOutline = true)
{
    // Four points give three segments; the box's open foot at y -D is covered by the strip's upper
    // edge.
    for (int i = 0; i < 3; ++i)
        sketch.Line(figure.box[i], figure.box[i + 1]);
    for (int i = 0; i < 4; ++i)
        sketch.Line(figure.strip[i], figure.strip[i + 1]);
    // P027 passes false because it adds its dashed line and fill first and then the outline
    // itself.
    if (!withOutline)
        return;
    kit::PolylineShape outline;
    for (const Point2d& p : figure.outline)
        outline.vertices.push_back({p, 0.0});
    sketch.Add({std::move(outline), kit::Role::Hide, {}, kit::kContinuous});
}

void AddStripMiddle(Sketch& sketch, const Point2d& from, const Point2d& to)
{
    sketch.Add({kit::LineShape{from, to}, kit::Role::Visible, {}, kit::kDashed});
}

// The list of zeros is sized from the loop, one for each vertex, so the two lengths stay equal
// whatever loop is passed.
void AddStripFill(Sketch& sketch, const std::vector<Point2d>& loop)
{
    ParamPart_AddHatch(sketch, loop, std::vector<double>(loop.size(), 0.0), L"SOLID", 1.0);
}

// Each builder asks this before it adds anything, so a refused call leaves the sketch as it was.
bool StripRefused(const ParamView& params, int view)
{
    return params[0] <= 0.0 || params[1] <= 0.0 || view != 1;
}

}  // namespace
}  // namespace tarvo::paramparts

namespace tpp = tarvo::paramparts;
using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP025(Sketch& sketch, const ParamView& params, int view)
{
    if (tpp::StripRefused(params, view))
        return -1;
    // The overhang and the strip's depth are the same length here, and both follow the global
    // symbol factor while the box keeps its own size.
    const double m = 100 * gblParam_symbolFactor;
    tpp::AddStripFigure(sketch, tpp::StripUnderBox(params[0], params[1], m, m));
    sketch.ConnectPoint({0, 0});
    return 0;
}

int ParamPart_DrawP026(Sketch& sketch, const ParamView& params, int view)
{
    if (tpp::StripRefused(params, view))
        return -1;
    const double m = 100 * gblParam_symbolFactor;
    tpp::StripFigure figure = tpp::StripUnderBox(params[0], params[1], m, m);
    // All three point sets must be turned alike, or the outline would part from the visible lines.
    // The connection point needs no turn, since it lies at the centre of rotation.
    for (Point2d& p : figure.box)
        p = tpp::StripTurned(p);
    for (Point2d& p : figure.strip)
        p = tpp::StripTurned(p);
    for (Point2d& p : figure.outline)
        p = tpp::StripTurned(p);
    tpp::AddStripFigure(sketch, figure);
    sketch.ConnectPoint({0, 0});
    return 0;
}

int ParamPart_DrawP027(Sketch& sketch, const ParamView& params, int view)
{
    if (tpp::StripRefused(params, view))
        return -1;
    const double w = params[0], d = params[1], f = gblParam_symbolFactor;
    // The strip is deeper than its overhang here: at factor 1 it reaches 100 past each side of the
    // box and is 150 deep.
    const double m = 100 * f, s = 150 * f;
    const tpp::StripFigure figure = tpp::StripUnderBox(w, d, m, s);
    tpp::AddStripFigure(sketch, figure, false);
    tpp::AddStripMiddle(sketch, {-w / 2 - m, -d - s / 2}, {w / 2 + m, -d - s / 2});
    // The loop is the triangle under the diagonal from the box's lower left to its upper right
    // corner.
    tpp::AddStripFill(sketch, {{-w / 2, -d}, {w / 2, 0}, {w / 2, -d}, {-w / 2, -d}});
    partgeom::kit::PolylineShape outline;
    for (const Point2d& p : figure.outline)
        outline.vertices.push_back({p, 0.0});
    sketch.Add({std::move(outline), partgeom::kit::Role::Hide, {}, partgeom::kit::kContinuous});
    sketch.ConnectPoint({0, 0});
    sketch.SnapPoint({0, -d});
    return 0;
}

int ParamPart_DrawP327(Sketch& sketch, const ParamView& params, int view)
{
    if (tpp::StripRefused(params, view))
        return -1;
    // The box's width is not checked against the overhangs: a narrow strip crosses its sides.
    const double w = params[0], h = params[1], f = gblParam_symbolFactor;
    // The first value is the strip's width here, so the box is found by taking the overhang off
    // each side: W 800 at factor 1 gives x 400 and e 300, a box 600 wide.
    const double s = 150 * f, e = w / 2 - 100 * f, x = w / 2;
    // The origin lies at the box's foot, not at its top as in the other three symbols, so the box
    // rises to H and the strip hangs below zero.
    sketch.Path({{-e, 0}, {-e, h}, {e, h}, {e, 0}});
    sketch.Path({{-x, 0}, {x, 0}, {x, -s}, {-x, -s}, {-x, 0}});
    tpp::AddStripMiddle(sketch, {-x, -s / 2}, {x, -s / 2});
    tpp::AddStripFill(sketch, {{-e, 0}, {e, h}, {e, 0}, {-e, 0}});
    sketch.Outline({{-e, 0}, {-e, h}, {e, h}, {e, 0}, {x, 0}, {x, -s}, {-x, -s}, {-x, 0}, {-e, 0}});
    sketch.ConnectPoint({0, h});
    sketch.Add({partgeom::kit::PointShape{{0, -s}}, partgeom::kit::Role::Arrange, {}, {}});
    sketch.SnapPoint({-x, -s});
    sketch.SnapPoint({x, -s});
    return 0;
}
