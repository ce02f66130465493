// P001: a box given by width, depth and height, in plan and the four elevations.
#include "partgeom/draw/box_parts.h"
#include "partgeom/draw/primitives.h"

#include "partgeom/kit/plan_marks.h"

int ParaDraw_P001(partgeom::kit::Sketch& drawing, const double* p, int view)
{
    const double width = p[0];
    if (width <= 0.0)
        return -1;
    const double depth = p[1];
    if (depth <= 0.0)
        return -1;
    if (view == 1) {
        partgeom::kit::AddBoxSides(drawing, width, depth);
        partgeom::kit::AddBoxOutline(drawing, width, depth);
        partgeom::kit::AddBoxConnectPoints(drawing, width, depth);
        return 0;
    }
    // The height is read for the elevations only.
    if (view >= 3 && view <= 6)
        return ParaDraw_SideBox(view, width, depth, p[2], drawing) == 0 ? 0 : -1;
    return -1;
}
