// The commit of the flexible-duct route drag: the drag's previews (the rubber-band line, its
// piece block and the fitting and symbol blocks) become drawing objects, joined to the route's
// last part, given their records, grouped, hidden-line processed and queued for the 3D view.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CKDuctView;
struct dragdata;

// mode is always 1 and not read. endPoint (may be null) receives the end of the last straight
// piece made. flag 1 as a rule; 0 while the route joins a located part (the first three parts
// made keep their hidden-line state). Always 0.
int KDuctCore_CommitRoute(dragdata* drag, host::ObjectIdList& routeParts, CKDuctView* palette,
                          int mode, host::Point3d* endPoint, int flag);
