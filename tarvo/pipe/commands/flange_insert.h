// The gasket and the mating flange inserted where a pipe route starts or ends at a part with a
// flanged connection. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CPipeView;

// For a part whose CTYP is a flanged type: the gasket (unless CGKT says none) and the flange
// from their part tables, placed at B turned along the port at A (the outline's port direction),
// at the port's height (a vertical "E" port: lowered or raised by half the gasket thickness),
// joined to the route group of the route's last part and appended to route. False when neither
// was inserted (also in a linked section drawing, and at port 1 of a part whose FGTP is "1").
bool CPipeView_InsertFlangeAndGasket(CPipeView& palette, host::ObjectIdList& route,
                                     host::ObjectId part, const host::Point3d& a,
                                     const host::Point3d& b, bool singleLine);
