// The model of one route edit: which part or route piece moves, the fittings and equipment that
// move with it and the route pieces beyond them that stretch, each as a record of the edit model
// with its preview copy in the drag. Built from the picked part, its route group and route kind
// and the edit mode (0 equipment, 1 route piece, 2 a symbol ending one route, 3 a symbol between
// two routes in line). Reads the drawing and the route-edit state; writes only the state's
// running-edit fields. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;

// How the drag moves the model.
enum class RouteEditMotion {
    Walk,             // the moving piece and what hangs on its ends
    StraightThrough,  // a part between two routes in line slides across them
};

// Builds the model into model and drag: 0, or -1 when the edit is refused (its message printed,
// none for locked layers, a failed end check or a part that cannot be handled); the drag's
// previews are removed again then. motion tells which move step the drag needs.
int BuildRouteEditModel(int mode, host::ObjectId group, host::ObjectId part, int routeKind,
                        CDrag& drag, RouteEditModel& model, RouteEditMotion& motion);

// The display factor of the running edit for a drawing scale: factor x scale / 100 with factor
// 0.625 for scales from 30 to below 100, 1.6 from 200 on and below 1, else 1.
double RouteEditDisplayFactor(double scale);

// 0 when the part's shape (S016, else S041) is "KAKU" in any case, 1 otherwise.
int RouteEdit_IsNotRectangular(host::ObjectId part);

// out = in + the pick offset of the running edit; returns out's z.
double RouteEdit_AddPickOffset(const host::Point3d& in, host::Point3d& out);

}  // namespace tarvo::routeedit
