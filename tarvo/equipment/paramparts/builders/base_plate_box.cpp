// The box on a base plate: every edge and the outline drawn as separate lines, the centre
// connection point last.
#include "tarvo/equipment/paramparts/builders/base_plate_box.h"

#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

int ParamPart_DrawP513(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view)
{
    namespace kit = partgeom::kit;
    using kit::Role;
    const double w = params[0] / 2, d = params[1] / 2, h = params[2];
    if (view == 1) {
        const double pw = w + 25, pd = d + 25;
        sketch.Path({{pw, pd}, {-pw, pd}, {-pw, -pd}, {pw, -pd}, {pw, pd}});
        sketch.Path({{w, d}, {-w, d}, {-w, -d}, {w, -d}, {w, d}});
        kit::AddPath(sketch, {{pw, pd}, {-pw, pd}, {-pw, -pd}, {pw, -pd}, {pw, pd}}, Role::Hide);
        for (const host::Point2d& point :
             {host::Point2d{w, 0}, host::Point2d{0, d}, host::Point2d{-w, 0}, host::Point2d{0, -d},
              host::Point2d{0, 0}})
            sketch.ConnectPoint(point);
        kit::AddCentreLine(sketch, {w + 50, 0}, {-w - 50, 0});
        kit::AddCentreLine(sketch, {0, d + 50}, {0, -d - 50});
        return 0;
    }
    if (view < 3 || view > 6)
        return -1;
    const bool side = view == 3 || view == 4;
    const double b = side ? d : w;
    sketch.Path({{b, 0}, {b, h}, {-b, h}, {-b, 0}});
    sketch.Path({{b + 25, 0}, {b + 25, -25}, {-b - 25, -25}, {-b - 25, 0}, {b + 25, 0}});
    kit::AddPath(sketch,
                 {{b, 0},
                  {b, h},
                  {-b, h},
                  {-b, 0},
                  {-b - 25, 0},
                  {-b - 25, -25},
                  {b + 25, -25},
                  {b + 25, 0},
                  {b, 0}},
                 Role::Hide);
    // The plan's five points seen from the side; the centre one at the box's top.
    const double m = h / 2;
    if (side) {
        for (const host::Point2d& point :
             {host::Point2d{0, m}, host::Point2d{b, m}, host::Point2d{0, m}, host::Point2d{-b, m}})
            sketch.ConnectPoint(point);
    } else {
        for (const host::Point2d& point :
             {host::Point2d{b, m}, host::Point2d{0, m}, host::Point2d{-b, m}, host::Point2d{0, m}})
            sketch.ConnectPoint(point);
    }
    sketch.ConnectPoint({0, h});
    return 0;
}
