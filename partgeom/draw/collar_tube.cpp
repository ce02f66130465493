// The construction the collar-and-tube routines share.
#include "partgeom/draw/collar_tube.h"

#include "partgeom/draw/primitives.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <numbers>
#include <variant>
#include <vector>

namespace partgeom::collar {
namespace {

// Turns the sizes of a collar-and-tube part into lines, half ellipses, axes and connection points
// in a Sketch. The outline helpers work out corners from an axis height c and a diameter d, as c +
// d/2 and c - d/2, and pass them through Chain or Line to ParaDraw_AddLines. Nothing is kept
// between calls except in the sketch itself. MirrorForBackView changes the elements already there,
// so it has to come after everything that is to be mirrored.
void Chain(kit::Sketch& drawing, std::vector<Point2d> points, int style)
{
    // In a chain the last argument is one less than the number of points, for example 4 for the
    // five points of a closed rectangle.
    ParaDraw_AddLines(drawing, 0, points, style, 0, static_cast<int>(points.size()) - 1);
}

void Line(kit::Sketch& drawing, const Point2d& from, const Point2d& to, int style)
{
    ParaDraw_AddLines(drawing, 0, {from, to}, style, 0, 1);
}

struct NegateX {
    void operator()(kit::LineShape& s) const
    {
        s.from.x = -s.from.x;
        s.to.x = -s.to.x;
    }
    void operator()(kit::EllipseShape& s) const
    {
        s.centre.x = -s.centre.x;
        // A right-hand half ellipse has the angle -90 and bulges toward +x; at 90, with the same
        // sweep from 0 to pi, it bulges toward -x. This relies on HalfEllipse using only these two
        // angles.
        s.majorAngleDeg = -s.majorAngleDeg;
    }
    void operator()(kit::CircleShape& s) const { s.centre.x = -s.centre.x; }
    void operator()(kit::PointShape& s) const { s.at.x = -s.at.x; }
    // The family draws no other shapes.
    template <class Other>
    void operator()(Other&) const
    {
    }
};

}  // namespace

// Reads p[0] to p[2]. Values of 50, 30 and 20 give the stations -50, 30 and 50.
Stations StationsOf(const double* p)
{
    return {-p[0], p[1], p[1] + p[2]};
}

void Collar(kit::Sketch& drawing, double k, double c, double d, double w)
{
    const double top = c + d / 2, bottom = c - d / 2;
    Chain(drawing, {{k - w, top}, {k + w, top}, {k + w, bottom}, {k - w, bottom}, {k - w, top}},
          kParaDrawStyleVisible);
    Line(drawing, {k, top}, {k, bottom}, kParaDrawStyleVisible);
}

// The same figure as Collar, placed by its edge: from = 20 and w = 10 cover x 20 to 40 with the
// middle line at 30, as Collar does for k = 30.
void CollarFrom(kit::Sketch& drawing, double from, double c, double d, double w)
{
    const double top = c + d / 2, bottom = c - d / 2, to = from + 2 * w;
    Chain(drawing, {{from, top}, {to, top}, {to, bottom}, {from, bottom}, {from, top}},
          kParaDrawStyleVisible);
    Line(drawing, {from + w, top}, {from + w, bottom}, kParaDrawStyleVisible);
}

// The side at x1 stays open. With x2 less than x1 the run extends to the left and its closed side
// is the left one.
void OpenRun(kit::Sketch& drawing, double x1, double x2, double c, double d)
{
    Chain(drawing, {{x1, c + d / 2}, {x2, c + d / 2}, {x2, c - d / 2}, {x1, c - d / 2}},
          kParaDrawStyleVisible);
}

void ClosedRun(kit::Sketch& drawing, double x1, double x2, double c, double d)
{
    Chain(drawing,
          {{x1, c + d / 2}, {x2, c + d / 2}, {x2, c - d / 2}, {x1, c - d / 2}, {x1, c + d / 2}},
          kParaDrawStyleVisible);
}

// The side at t1 is not drawn. With d1 = 100, c2 = 10 and d2 = 40 the corners lie at heights 50,
// 30, -10 and -50.
void Taper(kit::Sketch& drawing, double t1, double t2, double d1, double c2, double d2)
{
    Chain(drawing, {{t1, d1 / 2}, {t2, c2 + d2 / 2}, {t2, c2 - d2 / 2}, {t1, -d1 / 2}},
          kParaDrawStyleVisible);
}

void EndLine(kit::Sketch& drawing, const Point2d& from, const Point2d& to, double step)
{
    Line(drawing, from, to, step != 0.0 ? kParaDrawStyleDashDot : kParaDrawStyleVisible);
}

// Three separate lines rather than one chain, because the end line may need a linetype of its own.
void RunToCurvedEnd(kit::Sketch& drawing, double x1, double xe, double c, double d, double step)
{
    const double top = c + d / 2, bottom = c - d / 2;
    Line(drawing, {x1, top}, {xe, top}, kParaDrawStyleVisible);
    EndLine(drawing, {xe, top}, {xe, bottom}, step);
    Line(drawing, {xe, bottom}, {x1, bottom}, kParaDrawStyleVisible);
}

void MarkLine(kit::Sketch& drawing, double x, double c, double d, double step, bool upward)
{
    // An exact comparison with 0 is enough because MarkStep starts from exactly 0.0.
    if (step == 0.0)
        return;
    const Point2d top{x, c + d / 2}, bottom{x, c - d / 2};
    Line(drawing, upward ? bottom : top, upward ? top : bottom, kParaDrawStyleVisible);
}

void HalfEllipse(kit::Sketch& drawing, double xe, double c, double d, bool faceRight, bool hidden)
{
    // The major axis along the end line, pointing down for a right end, so that the parameters
    // 0 to pi sweep through the side away from the part.
    const kit::EllipseShape half{{xe, c}, d / 2, d / 4, faceRight ? -90.0 : 90.0, 0.0,
                                 std::numbers::pi};
    (void)kit::AddEllipse(drawing, half, hidden ? kit::Role::Hide : kit::Role::Visible);
}

void HiddenChain(kit::Sketch& drawing, std::initializer_list<Point2d> points)
{
    Chain(drawing, points, kParaDrawStyleHidden);
}

void AxisChain(kit::Sketch& drawing, std::initializer_list<Point2d> points)
{
    Chain(drawing, points, kParaDrawStyleBasis);
}

void OriginAxis(kit::Sketch& drawing, double d)
{
    Line(drawing, {0.0, d / 2 + 25}, {0.0, -(d / 2 + 25)}, kParaDrawStyleBasis);
}

void EndViewAxes(kit::Sketch& drawing, double r, double c)
{
    // With kParaDrawPairs the points are taken two by two, so no line joins the end of the first
    // axis to the start of the second.
    ParaDraw_AddLines(drawing, kParaDrawPairs,
                      {{-(r + 25), 0.0}, {r + 25, 0.0}, {0.0, c + r + 25}, {0.0, c - r - 25}},
                      kParaDrawStyleBasis, 0, 4);
}

void OriginPoint(kit::Sketch& drawing)
{
    ParaDraw_AddConnectPoint(drawing, {0.0, 0.0});
}

double MarkStep(const double* p, int index)
{
    // Starts at 0, which EndLine and MarkLine take as no mark, in case the call below leaves the
    // value alone.
    double step = 0.0;
    ParaDraw_ParamStep(index, p, step);
    return step;
}

// Works on every element in the sketch, whoever added it. A second call would undo the first.
void MirrorForBackView(kit::Sketch& drawing)
{
    for (kit::Element& element : drawing.Elements())
        std::visit(NegateX{}, element.shape);
}

}  // namespace partgeom::collar
