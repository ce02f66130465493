// The placement commands: KXWT_DRAWJOSU and KXWT_DRAWSIZE set up the placement context from the
// hand-over block, KXWT_JOSULOCATE places on each picked route piece, and the main plug-in's
// automatic move (export AutoMoveJosu) moves one placed mark or size text. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CDrawJosu;

namespace wiremark {

// The context of the running command chain, or null.
CDrawJosu* CurrentPlacement();
// Destroys the running context (a new command, the end of the chain, the unload).
void EndPlacement();
// A new context of the mode filled from the hand-over block and the drawing's scales, with its
// hidden window made. Null when the window cannot be made.
CDrawJosu* StartPlacement(int mode);

// Fills the route fields of the context for the piece: handle, route kind, the next mark number
// and the wire-count scale of its KX_WIREJOSU record. False, with the refusal printed, when the
// piece is no wiring or raceway piece or the linetype does not suit it.
bool TakeRoutePiece(CDrawJosu& placement, host::ObjectId piece);

void DrawJosuCommand();
void DrawSizeCommand();
void JosuLocateCommand();

// Moves the mark or size text note of the route piece to point, as a placement without palette
// (mode 1 mark, 2 size text). 0 moved; -1 bad arguments or the note is no placed mark; 1 no
// route line at the point.
int AutoMoveJosuNote(host::ObjectId route, host::ObjectId note, const host::Point3d& point,
                     int mode);
// The same, dragged from the point when interactive (1 then also when the user cancelled).
int MoveNote(host::ObjectId route, host::ObjectId note, const host::Point3d& point, int mode,
             bool interactive);

}  // namespace wiremark
