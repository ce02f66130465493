// Rectangle symbol shapes: the rectangle, the code's symbol, outline, points; elevations.
#include "tarvo/equipment/paramparts/builders/rectangle_symbols.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/plan_marks.h"
#include "partgeom/kit/sketch.h"

#include <vector>

namespace tarvo::paramparts {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// Draws a rectangle of params[0] by params[1] with a part's own symbol inside it in view 1, and
// elevations in views 3 to 6 for the shapes that have them. The public functions differ mainly in
// the RectangleShape they hand to DrawRectangleSymbol, which tests the sizes and calls the symbol
// function between the sides and the outline, then adds the points. P038 and P039 pass on the
// caller's variant, which picks both the plan points and the elevation. P042 and P043 pass 0,
// which their shapes never look at.
enum class RectangleElevation { ByVariant, TopConnect, None };
using RectangleSymbol = void (*)(Sketch&, double w, double d);

struct RectangleShape {
    RectangleSymbol symbol;
    RectangleElevation elevation;
    bool variantPoints;  // else one connection point at the origin
};

int DrawRectangleSymbol(Sketch& sketch, const ParamView& params, int view, int variant,
                        const RectangleShape& shape)
{
    const double w = params[0], d = params[1];
    // Tested before the view and before anything is added, so a refused size leaves the sketch as
    // it was. The height is not tested here and goes to the elevation builder as it is.
    if (w <= 0.0 || d <= 0.0)
        return -1;
    if (view == 1) {
        kit::AddBoxSides(sketch, w, d);
        shape.symbol(sketch, w, d);
        kit::AddBoxOutline(sketch, w, d);
        if (!shape.variantPoints)
            sketch.ConnectPoint({0, 0});
        else if (variant == 1)
            kit::AddCentredBoxPoints(sketch, w, d);
        else
            kit::AddBoxConnectPoints(sketch, w, d);
        return 0;
    }
    // View 2 is refused too: the plan exists from above only.
    if (view < 3 || view > 6 || shape.elevation == RectangleElevation::None)
        return -1;
    const double h = params[2];
    int refused = 1;
    if (shape.elevation == RectangleElevation::TopConnect)
        refused = ParamPart_DrawTopConnectElevation(view, w, d, h, sketch);
    else if (variant == 1)
        refused = ParamPart_DrawCentredBoxElevation(view, w, d, h, sketch);
    else
        refused = ParamPart_DrawBoxElevation(view, w, d, h, sketch, 0);
    // Any non-zero answer from the elevation builders becomes -1, so callers see just 0 or -1.
    return refused == 0 ? 0 : -1;
}

void SymbolHalfFilledDiagonal(Sketch& sketch, double w, double d)
{
    const auto q = kit::BoxCorners(w, d);
    sketch.Line(q[0], q[2]);
    sketch.Line({0, 0}, q[3]);
    kit::AddPolyline(sketch, {q[0], q[1], q[2], q[0]}, nullptr);
    // One zero for each of the four listed vertices; the first corner counts twice because it
    // closes the loop.
    ParamPart_AddHatch(sketch, {q[0], q[1], q[2], q[0]}, std::vector<double>(4, 0.0), L"SOLID",
                       1.0);
}

void SymbolMiddleLine(Sketch& sketch, double w, double)
{
    // Half the width, whatever the depth: w 200 gives a line from -50 to 50.
    sketch.Line({-w / 4, 0}, {w / 4, 0});
}

void SymbolNone(Sketch&, double, double) {}

void SymbolInnerCircle(Sketch& sketch, double w, double d)
{
    // Half the shorter side keeps the circle inside, touching the two longer sides: 400 by 300
    // gives radius 150.
    sketch.Add({kit::CircleShape{{0, 0}, d >= w ? w / 2 : d / 2},
                kit::Role::Visible,
                {},
                kit::kContinuous});
}

}  // namespace
}  // namespace tarvo::paramparts

namespace tpp = tarvo::paramparts;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
using tpp::RectangleElevation;

int ParamPart_DrawP038(Sketch& sketch, const ParamView& params, int view, int variant)
{
    return tpp::DrawRectangleSymbol(
        sketch, params, view, variant,
        {&tpp::SymbolHalfFilledDiagonal, RectangleElevation::ByVariant, true});
}

int ParamPart_DrawP039(Sketch& sketch, const ParamView& params, int view, int variant)
{
    return tpp::DrawRectangleSymbol(sketch, params, view, variant,
                                    {&tpp::SymbolMiddleLine, RectangleElevation::ByVariant, true});
}

int ParamPart_DrawP042(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawRectangleSymbol(sketch, params, view, 0,
                                    {&tpp::SymbolNone, RectangleElevation::TopConnect, false});
}

int ParamPart_DrawP043(Sketch& sketch, const ParamView& params, int view)
{
    // The sizes come before the view, so a bad height answers -1 even for view 0.
    if (params[0] <= 0.0 || params[1] <= 0.0 || params[2] <= 0.0)
        return -1;
    // Must stay ahead of the shared function, which would answer -1 for these views.
    if (view <= 0)
        return 0;
    return tpp::DrawRectangleSymbol(sketch, params, view, 0,
                                    {&tpp::SymbolInnerCircle, RectangleElevation::None, false});
}
