// Whether a part stands free of routes: the check the double-click editing and the add-ins make
// before they offer the parametric editing of an equipment block. Main thread only.
#pragma once

#include "host/db/ids.h"

// 1 when no member of any group holding the object touches another part of that group at one of
// its connection points (also when the object is in no group or cannot be opened), else 0.
int IsRouteFreeGroup(host::ObjectId object);
