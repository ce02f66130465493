// The chain run after every change of the segment preview and at a join: the section offset of
// the rubber band, the scale of part drawings and the fitting placement at the route end. Each
// step ends by calling the next with the same arguments. Main thread only.
#pragma once

#include "host/db/ids.h"

struct dragdata;
class CPipeView;
namespace host {
class Line;
}

// The chain from its first step. 0; -1 when there is no part to work from, or the part is of a
// kind without a placement and no slope class end.
int PipeComn_DragOffsetPreview(dragdata* drag, CPipeView* palette, host::Line* rubberBand,
                               host::ObjectIdList* routeParts, const host::ObjectId* joinPart);
// The second step: the drag's display scale for the first shown part drawing's line kind while
// the placement runs.
int PipeComn_DragFittingByScale(dragdata* drag, CPipeView* palette, host::Line* rubberBand,
                                host::ObjectIdList* routeParts, const host::ObjectId* joinPart);
// The third step: the placement chosen by the kind of the part at the route end and the first
// preview symbol.
int PipeComn_DragFittingDispatch(dragdata* drag, CPipeView* palette, host::Line* rubberBand,
                                 host::ObjectIdList* routeParts, const host::ObjectId* joinPart);
// The height-reference offset fittings are inserted with (half the pipe size for top and bottom
// references, 0 for the centre).
double PipeComn_GetRefOffset(CPipeView* palette);
