// The segment callback of the pipe drag, installed by the drag start in its place: phase 0 keeps
// the preview of the current segment in step with the cursor and the palette, phase 1 commits
// the segment at an accepted point and starts the next one. Main thread only.
#pragma once

#include "host/db/ids.h"

struct dragdata;
class CPipeView;
namespace host {
class Line;
}

// The segment callback. Phase 0: 0, or -1 when the last preview entity is no line. Phase 1: 0 the
// drag goes on with a new segment, 1 the route is finished, -1 the point is not taken.
int PipeComn_DragSegment(dragdata* drag, host::ObjectIdList* routeParts, CPipeView* palette,
                         int phase);

// The two halves behind it, given the rubber band (the last preview entity).
int PipeComn_DragSegmentPreview(dragdata* drag, host::ObjectIdList& routeParts,
                                CPipeView* palette, host::Line& rubberBand);
int PipeComn_DragSegmentAccept(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                               host::Line& rubberBand);
