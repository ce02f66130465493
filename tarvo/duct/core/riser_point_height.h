// The height of a riser mark at one of its connection points, as the riser stacks and the
// equipment heights read it: from the mark's counterpart across its plane link when there is
// one, else from the mark itself. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

// The height at mark's connection point nearest point (its number k): the level of the
// counterpart that mark's KX_PLANE link names (mode 1: in the linked document of the current
// one, locked for the look-up; mode 0: in the current document) at the counterpart's connection
// point k, its port record's height when it gives one (DuctCore_GetPortLevel); without a
// counterpart or such a point, the same of mark at its own point. 0 for a mark without S401.
double KDuctCore_GetRiserPointHeight(int mode, host::ObjectId mark, const host::Point3d& point);
