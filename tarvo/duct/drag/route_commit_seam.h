// The commit step of the duct route drag, which turns the route dragged so far into drawing
// objects. Until the route drawing provides it, each call is recorded with the preview recorder
// (preview_redraw_seams.h) and nothing is drawn or appended.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

class CDuctView;
struct dragdata;

// Records "CommitRoute" with the end point; as values the drag's current height and the current
// and next diameter; as flags join (1 for the join step of a route onto an existing piece), the
// level-change selection and direction, the last route height, the number of committed
// entities, the engine's material number and the route-point kind. -1 without a drag record,
// else 0.
int DuctCore_CommitRoute(dragdata* record, host::ObjectIdList& committed, CDuctView* palette,
                         const host::Point3d& point, int join);
