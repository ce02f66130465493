// The library's drawing primitives, on the kit's sketch and figures.
#include "partgeom/draw/primitives.h"

#include "hostutil/entities_core.h"
#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <algorithm>
#include <numbers>

using host::Point2d;
using partgeom::kit::Element;
using partgeom::kit::Role;
using partgeom::kit::Sketch;

namespace primitives_detail {

// The element of one line in a style of ParaDraw_AddLines.
Element StyledLine(const Point2d& from, const Point2d& to, int style)
{
    Element line{partgeom::kit::LineShape{from, to}, Role::Visible, {}, partgeom::kit::kContinuous};
    if (style == kParaDrawStyleHidden) {
        line.role = Role::Hide;
    } else if (style == kParaDrawStyleBasis) {
        line.role = Role::Basis;  // the emitter gives basis lines lineweight ByLayer
        line.linetype = partgeom::kit::kByLayer;
    } else if (style == kParaDrawStyleDashDot) {
        line.linetype = partgeom::kit::kCentreLine;
    }
    return line;
}

// The direction from centre to p in whole degrees, as radians (the dialogs' rounding).
double RoundedDirectionRad(const Point2d& centre, const Point2d& p)
{
    const double degrees = partgeom::kit::DirectionAngle(centre, p) * 180.0 / std::numbers::pi;
    return hostutil::DialogDegreesToRadians(degrees);
}

Role HiddenOrVisible(int hidden)
{
    return hidden == 1 ? Role::Hide : Role::Visible;
}

}  // namespace primitives_detail

int ParaDraw_AddLines(Sketch& drawing, int mode, const std::vector<Point2d>& points, int style,
                      int first, int last)
{
    const int step = mode == kParaDrawPairs ? 2 : 1;
    const int end = std::min(last, static_cast<int>(points.size()) - 1);
    for (int i = std::max(first, 0); i < end; i += step)
        drawing.Add(primitives_detail::StyledLine(points[i], points[i + 1], style));
    return 0;
}

void ParaDraw_AddArc(Sketch& drawing, const Point2d& centre, const Point2d& start,
                     const Point2d& end, double radius, int hidden)
{
    const partgeom::kit::ArcShape arc{centre, radius,
                                      primitives_detail::RoundedDirectionRad(centre, start),
                                      primitives_detail::RoundedDirectionRad(centre, end)};
    drawing.Add({arc, primitives_detail::HiddenOrVisible(hidden), {}, partgeom::kit::kContinuous});
}

void ParaDraw_AddCircle(Sketch& drawing, const Point2d& centre, double radius, int hidden)
{
    drawing.Add({partgeom::kit::CircleShape{centre, radius}, primitives_detail::HiddenOrVisible(hidden), {},
                 partgeom::kit::kContinuous});
}

void ParaDraw_AddConnectPoint(Sketch& drawing, const Point2d& at)
{
    drawing.ConnectPoint(at);
}

void ParaDraw_RotatePoint(Point2d& result, const Point2d& base, const Point2d& towards,
                          double offsetDeg, double distance)
{
    ParamPart_PolarPoint(result, base, towards, offsetDeg, distance);
}

void ParaDraw_AddHatch(Sketch& drawing, const std::vector<Point2d>& vertices,
                       const std::vector<double>& bulges, const wchar_t* patternName, double scale)
{
    ParamPart_AddHatch(drawing, vertices, bulges, patternName, scale);
}

void ParaDraw_ParamStep(int index, const double* params, double& result)
{
    // The kit's table read through a view of the one value asked for: the library's callers pass
    // a bare array.
    const partgeom::kit::ParamView value(params + index, 1, 0.0);
    ParamPart_LookupStepSize(0, value, result);
}

void ParaDraw_PipeSizeDims(double nominalSize, double& outsideDiameter, double& secondDimension)
{
    ParamPart_PipeFlangeDiameters(nominalSize, outsideDiameter, secondDimension);
}

int ParaDraw_SideBox(int view, double width, double depth, double height, Sketch& drawing)
{
    // Point kind 0: the base centre and the plan's four side middles at half height.
    return ParamPart_DrawBoxElevation(view, width, depth, height, drawing, 0);
}
