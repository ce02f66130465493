// A route drawn on from a route-mark piece (a piece without a route line of its own) whose new
// segment begins with a fitting: the angle is checked, an elbow or tee preview is rebuilt from the
// fitting tables, and for an elbow the drag's point callback stretches the route-mark piece to
// the elbow at the next accepted point before the segment drag takes over again. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

struct dragdata;
class CPipeView;

// The start at a fitting for the current point and the continuation part. -1 when the preview
// set is empty or the angle check refuses the point; 0 otherwise. elbow, when given, is 1 when an
// elbow was set up (the point callback is then the one below), else 0.
int PipeComn_DragStartAtFitting(dragdata* drag, host::ObjectIdList& placed, CPipeView* palette,
                                const host::Point3d& point, host::ObjectId continuation,
                                int* elbow);

// The point callback while an elbow waits to be reached: at an accepted point the last placed
// part's route end moves to the elbow, the segment drag is the callback again and runs. Its
// result.
int PipeComn_StartFittingDragCallback(dragdata* drag, host::ObjectIdList* placed,
                                      CPipeView* palette, int phase);
