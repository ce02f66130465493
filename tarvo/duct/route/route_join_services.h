// Two small services of the route continuation that other route code shares: whether a part is
// marked for the even connection of equipment branches, and the start point of the route being
// drawn that the section code orients the linked section by. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

// 1 when the part's attribute SEVN holds a non-zero number (the part takes part in the even
// connection of its branches); 0 without the attribute, with 0 or a text that is no number.
int IsEvenConnectPart(host::ObjectId part);

// Stores point as the start point of the route being drawn (the route state's section start
// point) and marks it stored; the next route start resets both.
void SetSectionRouteStartPoint(const host::Point3d& point);
