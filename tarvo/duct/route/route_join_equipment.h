// The route continuation's join to equipment: at the route's own height the equipment is only
// hidden under the route; at another height a riser goes into it, or a two-step offset reaches
// its height, or it is hidden under the route when neither is asked for. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;
namespace host {
class Line;
}

namespace tarvo::duct {

struct ContinueCall;

// The join to the located equipment: always 2 (the route ends at equipment).
int JoinEquipment(ContinueCall& call, host::ObjectId equipment);

}  // namespace tarvo::duct

// The junction preview of a riser into equipment, for the preview kinds 16 (the rise elbow at
// the equipment's port) and 17 (a short stub and a pair of incline elbows): the drag's preview
// pieces are redrawn along line for equipment as the drag's own update draws them. 0; -1
// without a drag, palette or line.
int DuctCore_JoinEquipmentRiser(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                host::Line* line, host::ObjectId equipment);
int DuctCore_JoinEquipmentRiserAlt(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                   host::Line* line, host::ObjectId equipment);

// The join to equipment at another height than the route's by a two-step offset just before
// its port: on the route's last piece (last, committed from start to end at the port) the
// 45-degree run (its horizontal run the height change, preview kind 12 up or 13 down) begins a
// base run of 600 and the height change before end, each step committed as the drag commits
// it (the first fitting cuts the level run short); the base run is rebuilt to reach end where
// the fittings left it short, and the run's piece between the fittings lies midway between the
// heights. The palette's rise start height text is the route's centre height; the palette's
// rise mode is off again afterwards.
// branchStyle is the connection-shape selection the pieces are committed with. Non-zero when
// done; 0 (nothing changed) at the same height, without a straight last piece or when the
// segment is too short for the offset and the base run.
int DuctCore_ConnectEquipmentWithRise(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                      int branchStyle, host::ObjectIdList& pieces,
                                      host::ObjectId last, host::ObjectId equipment,
                                      const host::Point3d& start, const host::Point3d& end);
