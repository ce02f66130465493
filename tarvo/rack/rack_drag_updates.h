// Drag-time updates of the rack preview: the start and current sizes of the engine state, the
// record of what a preview slot will be committed as, and the bend that joins a new route to the
// straight piece it starts on. Main thread only.
#pragma once

#include "host/db/ids.h"

class CCRackView;
class CDrag;
struct dragdata;

namespace host {
class Line;
}

namespace tarvo::rack {

// The start size (W1, H1: the part the route starts from) and the current size (W2, H2).
void RackCore_GetSizeState(int& w1, int& h1, int& w2, int& h2);
void RackCore_SetSizeState(int w1, int h1, int w2, int h2);

// Slot n (0 to 3) of the preview takes the generator record, the current part code, the level and
// the vertical extent (1 for ordinary fittings, the height of vertical parts); preview entity n
// takes the current part table as its text. A slot out of range changes nothing.
void RackCore_RecordSlot(CDrag& drag, int slot, double level, double extent);

// The bend in preview slot 0 at the drag start, between the start piece's far end and the current
// point. In a section drawing a bend other than 90 ± 1 degrees is drawn as the free-connection
// elbow and named "RB45L", a right one "RBL"; in a plan the free-connection table names it
// "RB45L". A drag along the piece hides the bend, except in a plan with bend kind 2 or more. 0;
// -1 when the drag has no slot 0 or the piece's axis cannot be read.
int RackCore_DragBendFromPiece(dragdata& drag, CCRackView& palette, const host::Line& dragLine,
                               host::ObjectId piece);

}  // namespace tarvo::rack
