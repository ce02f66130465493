// The route drag's preview routines the route callbacks share: the look-up of the segment line,
// the route callbacks a junction code of a snap onto a route end leaves in the list, and the
// route-end callback's move of the located route's end. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

#include <string_view>

struct dragdata;

// The last line entity of the drag's preview set, searching from the last entity down; index
// (when given) gets its position. Null, with index untouched, when there is no line.
host::Line* DuctCore_GetDragLine(dragdata* drag, int* index);

namespace tarvo::duct {

// What a junction code (the first letters of the first preview entity's text) makes of a snap
// onto a route end: the preview kind redrawn (-1 for a code that is none of the table's) and
// whether the route-end callback then stands alone in the callback list.
struct RouteEndJunction {
    int previewKind = -1;
    bool extendsRouteEnd = false;
};
RouteEndJunction RouteEndJunctionOf(std::wstring_view code);

// The callback side of a snap: for the elbow-type codes "L", "HLX", "HLS" and "VL" the list
// becomes the route-end callback alone and RouteEndPoint the corrected point; nothing for the
// other codes. The junction as RouteEndJunctionOf gives it.
RouteEndJunction ApplyRouteEndJunction(std::wstring_view code, const host::Point3d& corrected);

}  // namespace tarvo::duct
