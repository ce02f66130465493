// The commands KX_ANNO_SIGN and KX_SIGN_AUTOMODIFY: the user picks up to ten parallel route
// pieces (or a piece at its sign), edits their signs in the dialog 3700 and places them with a
// drag along the pieces. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// KX_ANNO_SIGN: names the route-sign layer when it has no name, loads the sign line weights and
// runs the placement.
void AnnoSign_Command();
// KX_SIGN_AUTOMODIFY's body: the placement for the double-clicked route, sign element and point.
void SignPlace_AutoModify(host::ObjectId route, host::ObjectId element, const host::Point3d& point);
// The placement: 1 when the selection was cancelled, 0 otherwise.
int SignPlace_Command();
// Whether the running placement is KX_SIGN_AUTOMODIFY's.
bool SignPlace_IsAutoModify();
