// Side views of boxes: standing on the insertion level, on a plinth, centred, with a top
// connection and with an axis mark.
#include "partgeom/kit/figures.h"
#include "partgeom/kit/sketch.h"

#include <optional>

namespace partgeom::kit {
namespace {

using host::Point2d;

// The horizontal size of the view, or none when the view is refused: H not positive, the size of
// the view not positive, or a view that is no elevation.
std::optional<double> ElevationSize(int view, double width, double depth, double height)
{
    if (height <= 0.0)
        return std::nullopt;
    if (view == 3 || view == 4)
        return depth > 0.0 ? std::optional(depth) : std::nullopt;
    if (view == 5 || view == 6)
        return width > 0.0 ? std::optional(width) : std::nullopt;
    return std::nullopt;
}

// Where a plan point shows across an elevation: plan +Y to the right in view 3, -Y in view 4,
// +X in view 5, -X in view 6.
double Across(int view, const Point2d& plan)
{
    switch (view) {
        case 3:
            return plan.y;
        case 4:
            return -plan.y;
        case 5:
            return plan.x;
        default:
            return -plan.x;
    }
}

void StandingBox(Sketch& sketch, double size, double height)
{
    const double half = size / 2.0;
    sketch.Path({{-half, 0.0}, {half, 0.0}, {half, height}, {-half, height}, {-half, 0.0}});
    sketch.Outline({{-half, 0.0}, {half, 0.0}, {half, height}, {-half, height}, {-half, 0.0}});
}

}  // namespace
}  // namespace partgeom::kit

using host::Point2d;
using partgeom::kit::Sketch;

int ParamPart_DrawBoxElevation(int view, double width, double depth, double height, Sketch& sketch,
                               int pointKind)
{
    const auto size = partgeom::kit::ElevationSize(view, width, depth, height);
    if (!size)
        return 1;
    partgeom::kit::StandingBox(sketch, *size, height);
    const double w = width, d = depth;
    // The plan points seen from the side: the four side middles, or the eight quarter points of
    // the sides in their plan order.
    const std::vector<Point2d> sides{{w / 2, 0}, {0, d / 2}, {-w / 2, 0}, {0, -d / 2}};
    const std::vector<Point2d> quarters{{-w / 4, -d / 2}, {w / 4, -d / 2}, {w / 2, -d / 4},
                                        {w / 2, d / 4},   {w / 4, d / 2},  {-w / 4, d / 2},
                                        {-w / 2, d / 4},  {-w / 2, -d / 4}};
    sketch.ConnectPoint({0.0, 0.0});
    for (const Point2d& plan : pointKind == 1 ? quarters : sides)
        sketch.ConnectPoint({partgeom::kit::Across(view, plan), height / 2});
    if (pointKind == 2) {
        const double topX = view == 3 ? d / 4 : view == 4 ? -d / 4 : 0.0;
        sketch.ConnectPoint({topX, height});
    }
    return 0;
}

int ParamPart_DrawPlinthElevation(int view, double width, double depth, double height,
                                  double margin, Sketch& sketch)
{
    const auto size = partgeom::kit::ElevationSize(view, width, depth, height);
    if (!size)
        return 1;
    const double half = *size / 2;
    sketch.Line({-half - margin, 0.0}, {half + margin, 0.0});
    sketch.Path({{half, 0.0}, {half, height}, {-half, height}, {-half, 0.0}});
    sketch.Outline({{half, 0.0}, {half, height}, {-half, height}, {-half, 0.0}});
    sketch.ConnectPoint({0.0, 0.0});
    sketch.SnapPoint({0.0, 0.0});
    sketch.SnapPoint({half, height / 2});
    sketch.SnapPoint({-half, height / 2});
    return 0;
}

int ParamPart_DrawCentredBoxElevation(int view, double width, double depth, double height,
                                      Sketch& sketch)
{
    const auto size = partgeom::kit::ElevationSize(view, width, depth, height);
    if (!size)
        return 1;
    const double half = *size / 2, top = height / 2;
    sketch.Path({{-half, -top}, {half, -top}, {half, top}, {-half, top}, {-half, -top}});
    sketch.Outline({{-half, -top}, {half, -top}, {half, top}, {-half, top}, {-half, -top}});
    sketch.ConnectPoint({0.0, 0.0});
    sketch.SnapPoint({0.0, -top});
    sketch.SnapPoint({half, 0.0});
    sketch.SnapPoint({-half, 0.0});
    return 0;
}

int ParamPart_DrawTopConnectElevation(int view, double width, double depth, double height,
                                      Sketch& sketch)
{
    const auto size = partgeom::kit::ElevationSize(view, width, depth, height);
    if (!size)
        return 1;
    partgeom::kit::StandingBox(sketch, *size, height);
    sketch.ConnectPoint({0.0, height});
    return 0;
}

int ParamPart_DrawAxisElevation(int view, double width, double depth, double height, int markKind,
                                Sketch& sketch)
{
    const auto size = partgeom::kit::ElevationSize(view, width, depth, height);
    if (!size)
        return 1;
    const double half = *size / 2;
    sketch.Path({{-half, -1.0}, {half, -1.0}, {half, height}, {-half, height}, {-half, -1.0}});
    if (markKind == 1 || markKind == 2) {
        const bool left = markKind == 1 ? (view == 3 || view == 6) : (view == 3 || view == 5);
        const double s = left ? -1.0 : 1.0;
        const Point2d tip{s * *size / 4, 0.0};
        sketch.Line({0.0, 0.0}, tip);
        sketch.Line({tip.x - 15 * s, 15 * s}, tip);
        sketch.Line(tip, {tip.x - 15 * s, -15 * s});
        const bool z = markKind == 1 ? (view == 3 || view == 4) : (view == 5 || view == 6);
        sketch.Add({partgeom::kit::TextShape{{1.5 * tip.x, 0.0}, 20.0, 4, 0, z ? L"Z" : L"Y"},
                    partgeom::kit::Role::Visible,
                    {},
                    {}});
    }
    sketch.Outline({{-half, -1.0}, {half, -1.0}, {half, height}, {-half, height}, {-half, -1.0}});
    sketch.ConnectPoint({0.0, 0.0});
    return 0;
}
