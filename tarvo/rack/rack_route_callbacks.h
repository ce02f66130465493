// The rack drag's call-backs for drawing a cable-rack route: the start call-back reads what the
// first point picked (a free point, equipment, a piece, a bend, a tee, a cross, a riser), takes
// its size and level into the palette and the engine, builds the first preview and puts the
// point call-back in its own place; the point call-back follows the cursor, takes a part under it
// as the route's end, commits the preview at every accepted point and joins the route into the
// end part. Both have the call-back signature of the rack call-back list. Main thread only.
#pragma once

#include "host/db/ids.h"

class CCRackView;
struct dragdata;

namespace tarvo::rack {

// 0 when a route was begun, for flag 0 without a located entity, and after a free start refused
// in a section drawing (the start call-back stays); 1 when nothing was begun (a locked layer, a
// preview whose last entity is not a line, a branch refused in a section drawing).
int RackCore_StartCallback(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette,
                           int accept);

// 0 while the route goes on; 1 when it was joined into an end part and ends; -1 when the preview
// has no rubber band or a part was located in a section drawing.
int RackCore_PointCallback(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette,
                           int accept);

// The last drawn straight piece taken back (the drag's undo keyword): erased with what the undo
// rules take with it, the piece before it drawn out to the erased piece's start and the preview
// started again there. Nothing when the undo list is empty, holds a single piece in a section
// drawing, or ends in anything but a straight piece.
void RackCore_UndoLastPiece(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette);

// The drag's undo keyword: RackCore_UndoLastPiece, the slope mode ended, and in the drawing
// linked to the current one (a plan's section, a section's plan) the counterparts of the erased
// parts erased too, the counterpart of the last piece left becoming the palette's continuation
// target (with its insertion point). The linked drawing is locked and current only for that
// step.
void RackCore_UndoWithLinked(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette);

// The call-backs and the undo step registered as the rack engine's (RackCore_Setup's list, the
// palette's undo keyword); the plug-in's load calls it.
void InstallRackRouteDrawing();

}  // namespace tarvo::rack
