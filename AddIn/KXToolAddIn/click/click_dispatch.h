// Starts what a single click on a program block chose (click_choice.h) through the main plug-in:
// the annotation views and the clicked object handed over, the route palette opened, then the
// route command sent with the clicked object as the drag's first object and the clicked point as
// its first answer; or, for the route-edit hub, the object and point handed over and KX_ROOT_EDIT
// sent. A main-plug-in export that is missing turns its step into nothing.
#pragma once

#include "AddIn/KXToolAddIn/click/click_choice.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kxtool {

// Sends KX_ROOT_EDIT for the object at the point, cancelling a running command: the route-edit
// pick takes them from KXAddinAutoCommParam. False, nothing sent, without that export.
bool StartRouteEdit(host::ObjectId target, const host::Point3d& point);

// True when the click started a command and is to be swallowed.
bool DispatchClick(host::ObjectId target, const host::Point3d& point, const ClickChoice& choice);

}  // namespace kxtool
