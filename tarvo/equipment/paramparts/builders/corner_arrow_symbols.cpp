// Symbols with corner arrow marks and circles: checks, the plan of each code, box elevations.
#include "tarvo/equipment/paramparts/builders/corner_arrow_symbols.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/plan_marks.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/equipment/paramparts/param_globals.h"

#include <cmath>
#include <numbers>

namespace tarvo::paramparts {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

enum class CornerFootprint { Rectangle, Circle, Square };

using CornerSymbolPlan = void (*)(Sketch&, double w, double d);

// The checks, the plan, and the box elevation of the footprint's size.
int DrawCornerSymbol(Sketch& sketch, const ParamView& params, int view, CornerFootprint footprint,
                     CornerSymbolPlan plan)
{
    const bool rectangle = footprint == CornerFootprint::Rectangle;
    const double w = params[0];
    const double d = rectangle ? params[1] : w;
    if (w <= 0.0 || d <= 0.0)
        return -1;
    if (view == 1) {
        plan(sketch, w, d);
        return 0;
    }
    if (view < 3 || view > 6)
        return -1;
    const double h = params[rectangle ? 2 : 1];
    return ParamPart_DrawBoxElevation(view, w, d, h, sketch, 0) == 0 ? 0 : -1;
}

constexpr int kAllCorners[] = {0, 1, 2, 3};
constexpr int kUpperCorners[] = {2, 3};

void AddCornerSymbolCircle(Sketch& sketch, double d, kit::Role role)
{
    sketch.Add({kit::CircleShape{{0.0, 0.0}, d / 2}, role, {}, kit::kContinuous});
}

template <kit::CornerArrow Kind, const auto& Corners>
void PlanArrowedRectangle(Sketch& sketch, double w, double d)
{
    kit::AddBoxSides(sketch, w, d);
    kit::AddCornerArrows(sketch, w, d, Corners, Kind, gblParam_baseLength, gblParam_symbolFactor);
    kit::AddBoxOutline(sketch, w, d);
    kit::AddBoxConnectPoints(sketch, w, d);
}

template <kit::CornerArrow Kind>
void PlanArrowedCircle(Sketch& sketch, double d, double)
{
    AddCornerSymbolCircle(sketch, d, kit::Role::Visible);
    kit::AddCornerArrows(sketch, d, d, kAllCorners, Kind, gblParam_baseLength,
                         gblParam_symbolFactor);
    AddCornerSymbolCircle(sketch, d, kit::Role::Hide);
    kit::AddBoxConnectPoints(sketch, d, d);
}

void AddInnerCircle(Sketch& sketch, const Point2d& centre, double radius)
{
    sketch.Add({kit::CircleShape{centre, radius}, kit::Role::Visible, {}, kit::kContinuous});
}

void PlanTwoCirclesSideBySide(Sketch& sketch, double s, double)
{
    kit::AddBoxSides(sketch, s, s);
    AddInnerCircle(sketch, {-s / 4, 0.0}, s / 4);
    AddInnerCircle(sketch, {s / 4, 0.0}, s / 4);
    kit::AddBoxOutline(sketch, s, s);
    kit::AddBoxConnectPoints(sketch, s, s);
}

void PlanTwoCirclesOnDiagonal(Sketch& sketch, double s, double)
{
    // Each circle touches two sides and the other circle at the centre.
    const double e = (std::numbers::sqrt2 * s / 2) / (std::numbers::sqrt2 + 1);
    kit::AddBoxSides(sketch, s, s);
    AddInnerCircle(sketch, {-s / 2 + e, s / 2 - e}, e);
    AddInnerCircle(sketch, {s / 2 - e, -s / 2 + e}, e);
    kit::AddBoxOutline(sketch, s, s);
    kit::AddBoxConnectPoints(sketch, s, s);
}

void PlanPlainCircle(Sketch& sketch, double d, double)
{
    AddCornerSymbolCircle(sketch, d, kit::Role::Visible);
    AddCornerSymbolCircle(sketch, d, kit::Role::Hide);
    for (const Point2d& p : {Point2d{0, 0}, {d / 2, 0}, {-d / 2, 0}, {0, d / 2}, {0, -d / 2}})
        sketch.ConnectPoint(p);
}

}  // namespace
}  // namespace tarvo::paramparts

namespace tpp = tarvo::paramparts;
using partgeom::kit::CornerArrow;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
using tpp::CornerFootprint;

int ParamPart_DrawP009(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawCornerSymbol(
        sketch, params, view, CornerFootprint::Rectangle,
        &tpp::PlanArrowedRectangle<CornerArrow::Outward, tpp::kAllCorners>);
}

int ParamPart_DrawP010(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawCornerSymbol(
        sketch, params, view, CornerFootprint::Rectangle,
        &tpp::PlanArrowedRectangle<CornerArrow::InwardWave, tpp::kAllCorners>);
}

int ParamPart_DrawP017(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawCornerSymbol(
        sketch, params, view, CornerFootprint::Rectangle,
        &tpp::PlanArrowedRectangle<CornerArrow::Outward, tpp::kUpperCorners>);
}

int ParamPart_DrawP018(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawCornerSymbol(
        sketch, params, view, CornerFootprint::Rectangle,
        &tpp::PlanArrowedRectangle<CornerArrow::InwardWave, tpp::kUpperCorners>);
}

int ParamPart_DrawP011(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawCornerSymbol(sketch, params, view, CornerFootprint::Circle,
                                 &tpp::PlanArrowedCircle<CornerArrow::Outward>);
}

int ParamPart_DrawP012(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawCornerSymbol(sketch, params, view, CornerFootprint::Circle,
                                 &tpp::PlanArrowedCircle<CornerArrow::InwardWave>);
}

int ParamPart_DrawP015(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawCornerSymbol(sketch, params, view, CornerFootprint::Square,
                                 &tpp::PlanTwoCirclesSideBySide);
}

int ParamPart_DrawP016(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawCornerSymbol(sketch, params, view, CornerFootprint::Square,
                                 &tpp::PlanTwoCirclesOnDiagonal);
}

int ParamPart_DrawP019(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawCornerSymbol(sketch, params, view, CornerFootprint::Circle,
                                 &tpp::PlanPlainCircle);
}
