// The chain run after every change of the segment preview and at a join: the section offset of
// the rubber band, the scale of part drawings and the fitting placement at the route end. Main
// thread only.
#pragma once

#include "host/db/ids.h"

struct dragdata;
class CPipeView;
namespace host {
class Line;
}

// The chain from its first step. 0; -1 when there is no part to work from.
int PipeComn_DragOffsetPreview(dragdata* drag, CPipeView* palette, host::Line* rubberBand,
                               host::ObjectIdList* routeParts, const host::ObjectId* joinPart);
