// PQV0100701: an upright round body about a vertical axis through the origin: a cylindrical
// upper body with a shallow dome, a narrower band about the origin's height, a flared lower
// section, two further cylindrical sections and a small foot. Being round, it draws the four
// elevations alike; plan and bottom views are circles.
#include "partgeom/draw/round_vessel_parts.h"
#include "partgeom/draw/round_views.h"

#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <numbers>

using host::Point2d;
using partgeom::kit::Sketch;
using namespace partgeom::round;

namespace upright_body {

void PlanAxes(Sketch& drawing, double diameter)
{
    const double r = diameter / 2;
    BasisLines(drawing, {-r - 25, 0.0}, {r + 25, 0.0}, {0.0, r + 25}, {0.0, -r - 25});
}

void Elevation(Sketch& drawing, const double* p)
{
    const double r = p[0] / 2, band = 3.0 / 8.0 * p[0], foot = p[1] / 2, bandTop = p[4] / 2;
    const double top = p[2] + p[4] / 2;                         // yT: the dome's base
    const double flareEnd = p[0] / 10 + p[2] - p[3] + p[4] / 2;  // y1
    const double section1 = flareEnd - p[2] / 3;                 // y2
    const double section2 = flareEnd - 8.0 / 15.0 * p[2];        // y3
    const double underside = section2 - p[3] / 5;                // y4
    Closed(drawing, {{-r, top}, {r, top}, {r, bandTop}, {-r, bandTop}});
    Closed(drawing, {{-band, bandTop}, {band, bandTop}, {band, -bandTop}, {-band, -bandTop}});
    Chain(drawing, {{band, -bandTop}, {r, flareEnd}, {-r, flareEnd}, {-band, -bandTop}});
    Chain(drawing, {{r, flareEnd}, {r, section1}, {-r, section1}, {-r, flareEnd}});
    Chain(drawing, {{r, section1}, {r, section2}, {-r, section2}, {-r, section1}});
    Chain(drawing, {{foot, section2}, {foot, underside}, {-foot, underside}, {-foot, section2}});
    const partgeom::kit::EllipseShape dome{{0.0, top}, r, p[0] / 10, 0.0, 0.0, std::numbers::pi};
    partgeom::kit::AddEllipse(drawing, dome);
    Chain(drawing,
          {{r, top}, {r, bandTop}, {band, bandTop}, {band, -bandTop}, {r, flareEnd},
           {r, section2}, {foot, section2}, {foot, underside}, {-foot, underside},
           {-foot, section2}, {-r, section2}, {-r, flareEnd}, {-band, -bandTop},
           {-band, bandTop}, {-r, bandTop}, {-r, top}},
          kParaDrawStyleHidden);
    partgeom::kit::AddEllipse(drawing, dome, partgeom::kit::Role::Hide);
    BasisLines(drawing, {-band - 25, 0.0}, {band + 25, 0.0}, {0.0, top + p[0] / 10 + 25},
               {0.0, underside - 25});
}

}  // namespace upright_body

int ParaDraw_PQV0100701(Sketch& drawing, const double* p, int view)
{
    // Exact zero only: the sizes are expected positive.
    if (p[0] == 0.0 || p[1] == 0.0)
        return -1;
    if (view == 1 || view == 2) {
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, p[0] / 2, 0);
        if (view == 2)
            ParaDraw_AddCircle(drawing, {0.0, 0.0}, p[1] / 2, 0);
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, p[0] / 2, 1);
        upright_body::PlanAxes(drawing, p[0]);
    } else if (view >= 3 && view <= 6) {
        upright_body::Elevation(drawing, p);
    }
    OriginPoint(drawing);
    return 0;
}
