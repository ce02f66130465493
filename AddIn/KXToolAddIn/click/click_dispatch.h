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

// A click with Alt held on a program block of route kind `kind`: an annotation of the block
// under the point is handed to its automatic modify command (sizes, heights and uses
// KX_ANNO_AUTOMODIFY, wire counts KX_JOSU_AUTOMODIFY, route symbols KX_SIGN_AUTOMODIFY, other
// kinds nothing); otherwise the block goes to the route-edit hub, or to the variable equipment
// edit for an unconnected equipment part prepared for it. A rack in a section drawing takes no
// Alt-click. True when the click is to be swallowed.
bool DispatchAltClick(host::ObjectId target, const host::Point3d& point, int kind,
                      bool sectionDrawing);

}  // namespace kxtool
