// The notes of a wiring piece the right-angle connection re-lays during a drag, as they stood
// before the re-lay, held until the piece is replaced where the route meets it, so that they come
// onto the piece laid in its place. One piece at a time. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::wiring {

// Takes the piece's snapshot (notes, single-line points, hidden-line gaps) unless one of it is
// held already: the re-lay repeats while the cursor stays on the piece.
void HoldNotesBeforeRelay(host::ObjectId piece);

// Carries what is held of oldPiece to newPiece, each note at its place in the drawing, and lets
// it go; nothing when nothing of oldPiece is held.
void CarryHeldNotes(host::ObjectId oldPiece, host::ObjectId newPiece);

// Lets go of what is held (a new drag begins).
void ForgetHeldNotes();

}  // namespace tarvo::wiring
