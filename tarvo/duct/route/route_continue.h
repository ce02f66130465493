// The duct route continuation: the callback the palette calls at every drag update (accepted 0)
// and accepted point (1) after the route start, until the route ends. The update keeps the route
// state in step with the palette, shows the line or the piece preview and checks a located part,
// ending the drag at the join point when the join is allowed; the accepted point commits the
// segment and joins the route to the located part (route_join.h). Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

namespace tarvo::duct {

// DuctCore_ContinueRoute. Update: 0, or -1 when the drag holds no rubber line (its last preview
// entity). Accepted: 0 the route goes on; 1 joined to a located part; 2 ended at equipment; 3 as
// 2 when the route has just reached four pieces from a first part of link kind 0; 4 the
// even-connection list holds two objects; -1 no rubber line.
int ContinueRoute(dragdata* drag, host::ObjectIdList& pieces,
                  tarvo::duct::DuctPaletteModel* palette, int accepted);

// The string id of the refusal of a join to located (0 when the join may go on): 2044 during a
// 3D rise (either stored rotation of the palette non-zero) for a part without KX_ROTATE3D, 2045
// for a 3D-rise part that is not the route's last piece; in a section drawing, for a straight
// piece, 1457 / 1458 when its connection points slope, 1459 when it lies on another axis than
// the last piece, 1460 when it has fewer than two connection points.
unsigned JoinRefusal(host::ObjectId located, const host::ObjectIdList& pieces,
                     const tarvo::duct::DuctPaletteModel* palette, bool sectionDrawing);

}  // namespace tarvo::duct
