// The route-edit engine's routines that the engines below it call: the route network search and
// the start of a route edit. The route-edit engine owns them and the plug-in registers them when
// it loads (SetRouteEditRoutines); until then the search answers -1 and the start does nothing.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

struct RouteEditRoutines {
    // The run a rework treats as one route from a picked part, as RouteEdit_SearchRoute.
    int (*searchRoute)(int mode, int option, int routeKind, host::ObjectId part,
                       host::ObjectId target, const host::Point3d& pickPoint, int spare,
                       host::ObjectIdList& main, host::ObjectIdList& sub, int standFlag,
                       int targetFlag) = nullptr;
    // The route edit with the dialog's edit choice (non-zero: the rectangular-duct edit), taking
    // the preset pick when one is set (route_edit_preset.h).
    void (*startEdit)(int editChoice) = nullptr;
};

// Registers the routines (a default-made set takes them back).
void SetRouteEditRoutines(const RouteEditRoutines& routines);

// The registered search with these arguments; -1 when none is registered.
int SearchRouteNetwork(int mode, int option, int routeKind, host::ObjectId part,
                       host::ObjectId target, const host::Point3d& pickPoint, int spare,
                       host::ObjectIdList& main, host::ObjectIdList& sub, int standFlag,
                       int targetFlag);
// Starts the registered route edit; false when none is registered.
bool StartRouteEdit(int editChoice);

}  // namespace tarvo::routeedit
