// The bend-radius rework of the route-edit menu: one picked bend of a pipe route (a programmed
// elbow) or of a wiring route, or the bends of a window selection, takes the radius chosen in
// the value dialog; the pipe and wiring bend engines redraw them. Main thread only.
#pragma once

#include "host/db/ids.h"

// KX_REJOB5. A pick in a linked section drawing goes on in its plan drawing without a second
// pick; with RSIZE_ROOT_EDIT_ROOP "ON" the command runs again after a change.
void RouteEdit_ChangeBendRadius();

// Empties bends and the pick-first selection, asks for a window selection of parts carrying
// KX_LINK or KX_ATTR data and keeps those of the route kind that are bends: for pipes (1) the
// programmed elbows, for wiring (3) the parts named "RB-" or "RBT-"; every part of another kind
// is kept. 5100; -5002 when cancelled; the host's code when nothing could be selected.
int RouteEdit_SelectBends(int routeKind, host::ObjectIdList& bends);
