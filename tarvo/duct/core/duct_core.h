// The duct route core's small services that the main plug-in's repairs call: a part's $BD1
// attribute. Main thread only.
#pragma once

#include "host/db/ids.h"

// The object's attribute $BD1 (from its KX_ATTR record) as an integer; 0 when it is missing or
// not a number, or the object cannot be read.
int DuctCore_GetBD1(host::ObjectId id);
