// Views of a body lying along X, a centred rectangle and the end view of a cylinder.
#include "partgeom/kit/figures.h"
#include "partgeom/kit/sketch.h"

using partgeom::kit::Sketch;

int ParamPart_DrawLyingBodyView(double length, double width, double offset, Sketch& sketch,
                                int view)
{
    // Sizes are checked before anything is added, so a refusal leaves the sketch as it was.
    if (length <= 0.0 || width <= 0.0)
        return 1;
    const double fx = view == 6 ? -1.0 : 1.0;
    const double fy = view == 2 ? -1.0 : 1.0;
    // One unit beyond both ends of the length.
    const double x0 = -(offset + 1.0) * fx;
    // The origin lies offset in from the x0 end. Length 100 and offset 30 give x0 = -31 and x1 =
    // 71; view 6 negates both to 31 and -71.
    const double x1 = (length - offset + 1.0) * fx;
    const double y0 = fy * width / 2;
    sketch.Path({{x0, y0}, {x1, y0}, {x1, -y0}, {x0, -y0}, {x0, y0}});
    sketch.Outline({{x0, y0}, {x1, y0}, {x1, -y0}, {x0, -y0}});
    // The x0 end comes first in each view, so the order of the two points follows the body's ends
    // and not left and right on the sheet.
    sketch.ConnectPoint({x0, 0.0});
    sketch.ConnectPoint({x1, 0.0});
    return 0;
}

int ParamPart_DrawCentredRect(double width, double depth, Sketch& sketch)
{
    if (width <= 0.0 || depth <= 0.0)
        return 1;
    const double a = width / 2, b = depth / 2;
    sketch.Path({{-a, b}, {a, b}, {a, -b}, {-a, -b}, {-a, b}});
    sketch.Outline({{-a, b}, {a, b}, {a, -b}, {-a, -b}});
    sketch.ConnectPoint({0.0, 0.0});
    return 0;
}

int ParamPart_DrawCircleMark(double diameter, Sketch& sketch)
{
    if (diameter <= 0.0)
        return 1;
    using partgeom::kit::CircleShape;
    using partgeom::kit::Role;
    const CircleShape circle{{0.0, 0.0}, diameter / 2};
    // The same circle is added twice, first as the visible edge and then in the hidden role.
    sketch.Add({circle, Role::Visible, {}, partgeom::kit::kContinuous});
    sketch.Add({circle, Role::Hide, {}, partgeom::kit::kContinuous});
    sketch.ConnectPoint({0.0, 0.0});
    return 0;
}
