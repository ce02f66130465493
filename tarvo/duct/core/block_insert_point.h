// The position of a block reference, as the plain symbols and the rack engine read it.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

// point gets the reference's position. 0, point untouched, when the object cannot be opened;
// -1, point untouched, when it is no block reference; else 0.
int DuctCore_GetInsertPoint(host::ObjectId id, host::Point3d& point);
