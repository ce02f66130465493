// The route drag's preview routines the route callbacks share: the look-up of the segment line,
// the live segment update and junction preview of every drag sample, the route callbacks a
// junction code of a snap onto a route end leaves in the list, and the route-end callback's move
// of the located route's end. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string_view>

namespace tarvo::duct {
struct DuctPaletteModel;
}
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

// The segment update of every drag sample: the segment line and the piece preview follow the
// cursor from the drag's base point, aligned to the palette's drawing mode (1 left edge, 2
// centre, 3 right edge) against the last straight piece, the piece preview hatched at the new
// duct's width; then the junction preview (DuctCore_PreviewJunction) and its result. While the
// drag is being terminated only the junction preview is refreshed.
int DuctCore_UpdateDragSegment(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                               host::Line* line, host::ObjectIdList& routeObjects);

// The junction fittings of the preview redrawn by the routine that fits the last route object's
// kind and the fittings the preview holds; every preview entity takes the route colour. 0; -1
// for an empty list or a last object of a kind no junction is drawn at.
int DuctCore_PreviewJunction(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                             host::Line* line, host::ObjectIdList& routeObjects);
