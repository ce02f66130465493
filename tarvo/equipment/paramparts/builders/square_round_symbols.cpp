// Square and round plan symbols: the checks, each code's plan, the box elevations.
#include "tarvo/equipment/paramparts/builders/square_round_symbols.h"

#include "hostutil/entities.h"
#include "kxcomn/data/curve_intersections.h"
#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/plan_marks.h"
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

using SquareRoundPlan = void (*)(Sketch&, double a, const ParamView&);

// Draws symbols in a square or circle of size params[0] in view 1 and box elevations in views 3 to
// 6. Each public function hands DrawSquareRound a plan function and, where the default does not
// fit, a SquareRoundElevation, which holds indices into the parameters rather than sizes.
// DrawSquareRound tests the size, then passes half of it to the plan function or looks up width
// and height for the elevation. The plan functions add the visible shapes first, then the hidden
// outline and the connection points.
struct SquareRoundElevation {
    int widthIndex;  // -1: the side A
    int heightIndex;
};

int DrawSquareRound(Sketch& sketch, const ParamView& params, int view, SquareRoundPlan plan,
                    SquareRoundElevation elevation = {-1, 1})
{
    const double side = params[0];
    // Only the side is tested here; inner diameters and heights go on as they are.
    if (side <= 0.0)
        return -1;
    if (view == 1) {
        plan(sketch, side / 2, params);
        return 0;
    }
    if (view < 3 || view > 6)
        return -1;
    // One width serves as both width and depth. By default a side of 500 gives a box 500 by 500
    // and params[1] high; the pair {1, 2} takes the width from params[1] and the height from
    // params[2].
    const double w = elevation.widthIndex < 0 ? side : params[elevation.widthIndex];
    return ParamPart_DrawBoxElevation(view, w, w, params[elevation.heightIndex], sketch, 0) == 0
               ? 0
               : -1;
}

// Centre, +X, -X, +Y, -Y.
void AddSideFirstPoints(Sketch& sketch, double a)
{
    for (const Point2d& p : {Point2d{0, 0}, {a, 0}, {-a, 0}, {0, a}, {0, -a}})
        sketch.ConnectPoint(p);
}

void AddRoundCircle(Sketch& sketch, const Point2d& centre, double radius,
                    kit::Role role = kit::Role::Visible)
{
    sketch.Add({kit::CircleShape{centre, radius}, role, {}, kit::kContinuous});
}

Point2d OnRoundCircle(double a, double degrees)
{
    // Anticlockwise from the X axis: a 100 at 210 degrees gives (-86.6, -50).
    const double t = ApiComn_ConvToRadian(degrees);
    return {a * std::cos(t), a * std::sin(t)};
}

void PlanSmallCentreCircle(Sketch& sketch, double a, const ParamView&)
{
    // The box helpers take full sides, so the half side is doubled again.
    kit::AddBoxSides(sketch, 2 * a, 2 * a);
    // Sized by the symbol factor alone, so it does not grow with the square: factor 2 gives radius
    // 30.
    AddRoundCircle(sketch, {0, 0}, 15 * gblParam_symbolFactor);
    kit::AddBoxOutline(sketch, 2 * a, 2 * a);
    AddSideFirstPoints(sketch, a);
}

void PlanCentreCircle(Sketch& sketch, double a, const ParamView& params)
{
    kit::AddBoxSides(sketch, 2 * a, 2 * a);
    // params[1] is a diameter and is not compared with the side.
    AddRoundCircle(sketch, {0, 0}, params[1] / 2);
    kit::AddBoxOutline(sketch, 2 * a, 2 * a);
    AddSideFirstPoints(sketch, a);
}

void PlanPlainRound(Sketch& sketch, double a, const ParamView&)
{
    AddRoundCircle(sketch, {0, 0}, a);
    // The outline of a round symbol is the same circle again in the hidden role, not the square
    // round it.
    AddRoundCircle(sketch, {0, 0}, a, kit::Role::Hide);
    AddSideFirstPoints(sketch, a);
}

void PlanCrossedRound(Sketch& sketch, double a, const ParamView&)
{
    AddRoundCircle(sketch, {0, 0}, a);
    // Two full diameters at right angles; for a 100 their ends lie at 70.7 from both axes.
    sketch.Line(OnRoundCircle(a, 225), OnRoundCircle(a, 45));
    sketch.Line(OnRoundCircle(a, 315), OnRoundCircle(a, 135));
    AddRoundCircle(sketch, {0, 0}, a, kit::Role::Hide);
    kit::AddBoxConnectPoints(sketch, 2 * a, 2 * a);
}

// The square, the inner circle and the lines from the corners to it. A corner whose way to the
// centre meets no circle (the circle reaches past the corners) gets no line.
void PlanCornerLines(Sketch& sketch, double a, double r)
{
    kit::AddBoxSides(sketch, 2 * a, 2 * a);
    AddRoundCircle(sketch, {0, 0}, r);
    const Point2d corners[4] = {{-a, -a}, {a, a}, {a, -a}, {-a, a}};
    for (const Point2d& corner : corners) {
        // A new list for each corner, so that front() belongs to this corner and not to an earlier
        // one.
        std::vector<host::Point3d> found;
        (void)RootComn_IntersectionCircleAndLine({0, 0, 0}, r, {corner.x, corner.y, 0}, {0, 0, 0},
                                                 found, 0);
        // With a 100 and r 60 the line from (-100, -100) stops at (-42.4, -42.4). The corners lie
        // 141.4 from the centre, so a larger r finds no crossing.
        if (!found.empty())
            sketch.Line(corner, {found.front().x, found.front().y});
    }
    kit::AddBoxOutline(sketch, 2 * a, 2 * a);
    kit::AddBoxConnectPoints(sketch, 2 * a, 2 * a);
}

void PlanCornerLinesFull(Sketch& sketch, double a, const ParamView& params)
{
    PlanCornerLines(sketch, a, params[1] / 2);
}

void PlanCornerLinesSmall(Sketch& sketch, double a, const ParamView& params)
{
    // The 0.7 shrinks only the circle in the plan: params[1] 200 gives radius 70, while the
    // elevation height stays 200.
    PlanCornerLines(sketch, a, 0.7 * params[1] / 2);
}

void PlanTriangle(Sketch& sketch, double a, bool filled)
{
    // Lower left, lower right and top, 120 degrees apart, so the triangle has equal sides and a
    // level base at -a / 2.
    const Point2d t1 = OnRoundCircle(a, 210), t2 = OnRoundCircle(a, 330), t3 = OnRoundCircle(a, 90);
    AddRoundCircle(sketch, {0, 0}, a);
    sketch.Path({t1, t2, t3, t1});
    // The four zeros match the four vertices, the first repeated to close the loop.
    if (filled)
        ParamPart_AddHatch(sketch, {t1, t2, t3, t1}, std::vector<double>(4, 0.0), L"SOLID", 1.0);
    AddRoundCircle(sketch, {0, 0}, a, kit::Role::Hide);
    kit::AddBoxConnectPoints(sketch, 2 * a, 2 * a);
}

void PlanOpenTriangle(Sketch& sketch, double a, const ParamView&)
{
    // Fixes the fill flag, for which the plan function type has no argument.
    PlanTriangle(sketch, a, false);
}

void PlanFilledTriangle(Sketch& sketch, double a, const ParamView&)
{
    PlanTriangle(sketch, a, true);
}

void PlanTwoInnerCircles(Sketch& sketch, double a, const ParamView&)
{
    AddRoundCircle(sketch, {0, 0}, a);
    // Each circle passes through the origin and touches the outer one from inside: for a 100 they
    // span -100 to 0 and 0 to 100.
    AddRoundCircle(sketch, {-a / 2, 0}, a / 2);
    AddRoundCircle(sketch, {a / 2, 0}, a / 2);
    AddRoundCircle(sketch, {0, 0}, a, kit::Role::Hide);
    kit::AddBoxConnectPoints(sketch, 2 * a, 2 * a);
}

}  // namespace
}  // namespace tarvo::paramparts

namespace tpp = tarvo::paramparts;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP028(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawSquareRound(sketch, params, view, &tpp::PlanSmallCentreCircle);
}

int ParamPart_DrawP029(Sketch& sketch, const ParamView& params, int view)
{
    // The elevations show the circle's body, not the square.
    return tpp::DrawSquareRound(sketch, params, view, &tpp::PlanCentreCircle, {1, 2});
}

int ParamPart_DrawP030(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawSquareRound(sketch, params, view, &tpp::PlanPlainRound);
}

int ParamPart_DrawP031(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawSquareRound(sketch, params, view, &tpp::PlanCrossedRound);
}

int ParamPart_DrawP032(Sketch& sketch, const ParamView& params, int view)
{
    // With the default elevation params[1] is used twice, as the circle's diameter in the plan and
    // as the height of the box.
    return tpp::DrawSquareRound(sketch, params, view, &tpp::PlanCornerLinesFull);
}

int ParamPart_DrawP132(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawSquareRound(sketch, params, view, &tpp::PlanCornerLinesSmall);
}

int ParamPart_DrawP033(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawSquareRound(sketch, params, view, &tpp::PlanOpenTriangle);
}

int ParamPart_DrawP034(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawSquareRound(sketch, params, view, &tpp::PlanFilledTriangle);
}

int ParamPart_DrawP035(Sketch& sketch, const ParamView& params, int view)
{
    // The elevation is the box round the circle: params[0] wide and deep, params[1] high, without
    // the inner circles.
    return tpp::DrawSquareRound(sketch, params, view, &tpp::PlanTwoInnerCircles);
}
