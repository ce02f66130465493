// PQV001: a round body along x with a domed end at each side, a wider collar about the origin
// and a cone to a second body diameter. In plan everything is concentric with the axis; in the
// front and back views the part rests on the body's underside, so the portion right of the cone
// shares that underside. Each dome may carry a seam line set back from its base.
#include "partgeom/draw/round_vessel_parts.h"
#include "partgeom/draw/round_views.h"

#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <numbers>

using host::Point2d;
using partgeom::kit::Sketch;
using namespace partgeom::round;

namespace domed_body {

// The stations along the axis and the sizes, named for what they are.
struct Body {
    double leftTip, rightTip, collarHalf, collarHalfHeight;
    double leftRadius, rightRadius;  // D1 / 2, D2 / 2
    double leftBase, rightBase;      // xL, xR: the dome bases
    double coneStart, coneEnd;       // xC1, xC2
    double seam;                     // s: the seam inset, 0 for none
};

Body BodyOf(const double* p)
{
    Body b{};
    b.leftTip = p[0];
    b.rightTip = p[2];
    b.collarHalf = p[3];
    b.collarHalfHeight = p[6] / 2;
    b.leftRadius = p[4] / 2;
    b.rightRadius = p[5] / 2;
    b.leftBase = -p[0] + p[4] / 4;
    b.rightBase = p[2] - p[5] / 4;
    b.coneStart = p[1] + p[3];
    b.coneEnd = p[1] + p[3] + p[7];
    ParaDraw_ParamStep(8, p, b.seam);
    return b;
}

// The dome bases are dash-dotted where the domes carry seams.
int DomeBaseStyle(const Body& b)
{
    return b.seam > 0.0 ? kParaDrawStyleDashDot : kParaDrawStyleVisible;
}

// Half ellipses a quarter of their diameter deep: the left one bulges toward -x, the right one
// toward +x, each about its base at the height given.
void LeftDome(Sketch& drawing, const Body& b, int style)
{
    const partgeom::kit::Role role = style == kParaDrawStyleHidden ? partgeom::kit::Role::Hide : partgeom::kit::Role::Visible;
    partgeom::kit::AddEllipse(drawing,
                    {{b.leftBase, 0.0}, b.leftRadius, b.leftRadius / 2, 90.0, 0.0,
                     std::numbers::pi},
                    role);
}

void RightDome(Sketch& drawing, const Body& b, double axis, int style)
{
    const partgeom::kit::Role role = style == kParaDrawStyleHidden ? partgeom::kit::Role::Hide : partgeom::kit::Role::Visible;
    partgeom::kit::AddEllipse(drawing,
                    {{b.rightBase, axis}, b.rightRadius, b.rightRadius / 2, 90.0,
                     std::numbers::pi, 0.0},
                    role);
}

// Views 1 and 2: everything about the axis.
void Plan(Sketch& drawing, const Body& b)
{
    const double r1 = b.leftRadius, r2 = b.rightRadius, c = b.collarHalfHeight;
    for (double side : {1.0, -1.0}) {
        Line(drawing, {b.leftBase, side * r1}, {-b.collarHalf, side * r1});
        Line(drawing, {-b.collarHalf, side * c}, {b.collarHalf, side * c});
        Line(drawing, {b.collarHalf, side * r1}, {b.coneStart, side * r1});
        Line(drawing, {b.coneEnd, side * r2}, {b.rightBase, side * r2});
    }
    Line(drawing, {b.leftBase, r1}, {b.leftBase, -r1}, DomeBaseStyle(b));
    for (double x : {-b.collarHalf, 0.0, b.collarHalf})
        Line(drawing, {x, c}, {x, -c});
    Line(drawing, {b.coneStart, r1}, {b.coneStart, -r1});
    Line(drawing, {b.coneEnd, r2}, {b.coneEnd, -r2});
    Line(drawing, {b.rightBase, r2}, {b.rightBase, -r2}, DomeBaseStyle(b));
    Line(drawing, {b.coneStart, r1}, {b.coneEnd, r2});
    Line(drawing, {b.coneStart, -r1}, {b.coneEnd, -r2});
    if (b.seam > 0.0) {
        Line(drawing, {b.leftBase + b.seam, r1}, {b.leftBase + b.seam, -r1});
        Line(drawing, {b.rightBase - b.seam, r2}, {b.rightBase - b.seam, -r2});
    }
    LeftDome(drawing, b, kParaDrawStyleVisible);
    RightDome(drawing, b, 0.0, kParaDrawStyleVisible);
    Chain(drawing,
          {{b.leftBase, r1}, {-b.collarHalf, r1}, {-b.collarHalf, c}, {b.collarHalf, c},
           {b.collarHalf, r1}, {b.coneStart, r1}, {b.coneEnd, r2}, {b.rightBase, r2}},
          kParaDrawStyleHidden);
    RightDome(drawing, b, 0.0, kParaDrawStyleHidden);
    Chain(drawing,
          {{b.rightBase, -r2}, {b.coneEnd, -r2}, {b.coneStart, -r1}, {b.collarHalf, -r1},
           {b.collarHalf, -c}, {-b.collarHalf, -c}, {-b.collarHalf, -r1}, {b.leftBase, -r1}},
          kParaDrawStyleHidden);
    LeftDome(drawing, b, kParaDrawStyleHidden);
    Line(drawing, {-b.leftTip - 25, 0.0}, {b.rightTip + 25, 0.0}, kParaDrawStyleBasis);
}

// View 5: the right-hand portion rests on the body's underside.
void Front(Sketch& drawing, const Body& b)
{
    const double r1 = b.leftRadius, c = b.collarHalfHeight;
    const double axis = -r1 + b.rightRadius;   // yA
    const double top = -r1 + 2 * b.rightRadius;  // yT
    Line(drawing, {b.leftBase, r1}, {-b.collarHalf, r1});
    Line(drawing, {-b.collarHalf, c}, {b.collarHalf, c});
    Line(drawing, {b.collarHalf, r1}, {b.coneStart, r1});
    Line(drawing, {b.coneEnd, top}, {b.rightBase, top});
    Line(drawing, {b.leftBase, -r1}, {-b.collarHalf, -r1});
    Line(drawing, {-b.collarHalf, -c}, {b.collarHalf, -c});
    Line(drawing, {b.collarHalf, -r1}, {b.rightBase, -r1});
    Line(drawing, {b.leftBase, r1}, {b.leftBase, -r1}, DomeBaseStyle(b));
    for (double x : {-b.collarHalf, 0.0, b.collarHalf})
        Line(drawing, {x, c}, {x, -c});
    Line(drawing, {b.coneStart, r1}, {b.coneStart, -r1});
    Line(drawing, {b.coneEnd, top}, {b.coneEnd, -r1});
    Line(drawing, {b.coneStart, r1}, {b.coneEnd, top});
    Line(drawing, {b.rightBase, top}, {b.rightBase, -r1}, DomeBaseStyle(b));
    if (b.seam > 0.0) {
        Line(drawing, {b.leftBase + b.seam, r1}, {b.leftBase + b.seam, -r1});
        Line(drawing, {b.rightBase - b.seam, top}, {b.rightBase - b.seam, -r1});
    }
    Chain(drawing,
          {{b.leftBase, r1}, {-b.collarHalf, r1}, {-b.collarHalf, c}, {b.collarHalf, c},
           {b.collarHalf, r1}, {b.coneStart, r1}, {b.coneEnd, top}, {b.rightBase, top}},
          kParaDrawStyleHidden);
    Chain(drawing,
          {{b.leftBase, -r1}, {-b.collarHalf, -r1}, {-b.collarHalf, -c}, {b.collarHalf, -c},
           {b.collarHalf, -r1}, {b.rightBase, -r1}},
          kParaDrawStyleHidden);
    LeftDome(drawing, b, kParaDrawStyleVisible);
    RightDome(drawing, b, axis, kParaDrawStyleVisible);
    RightDome(drawing, b, axis, kParaDrawStyleHidden);
    LeftDome(drawing, b, kParaDrawStyleHidden);
    Chain(drawing, {{-b.leftTip - 25, 0.0}, {b.coneStart, 0.0}, {b.coneEnd, axis},
                    {b.rightTip + 25, axis}},
          kParaDrawStyleBasis);
}

// Views 3 and 4: the ends seen along the axis, the right-hand end resting on the underside.
void Side(Sketch& drawing, const Body& b, int view)
{
    const double r1 = b.leftRadius, r2 = b.rightRadius, axis = -r1 + r2, top = -r1 + 2 * r2;
    ParaDraw_AddCircle(drawing, {0.0, axis}, r2, 0);
    if (view == 4) {
        ParaDraw_AddCircle(drawing, {0.0, -r1 + b.collarHalfHeight}, b.collarHalfHeight, 0);
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, r1, 0);
    }
    ParaDraw_AddCircle(drawing, {0.0, axis}, r2, 1);
    BasisLines(drawing, {-r2 - 25, axis}, {r2 + 25, axis}, {0.0, -r1 - 25}, {0.0, top + 25});
}

}  // namespace domed_body

int ParaDraw_PQV001(Sketch& drawing, const double* p, int view)
{
    if (p[4] <= 0.0 || p[5] <= 0.0)
        return -1;
    const domed_body::Body body = domed_body::BodyOf(p);
    const std::size_t first = drawing.Size();
    if (view == 1 || view == 2)
        domed_body::Plan(drawing, body);
    else if (view == 5 || view == 6)
        domed_body::Front(drawing, body);
    else if (view == 3 || view == 4)
        domed_body::Side(drawing, body, view);
    if (view == 6)
        NegateX(drawing, first);
    OriginPoint(drawing);
    return 0;
}
