// Cable notes (KX_DrawCableInfo): the user picks a wiring piece and places a note of one line
// per cable it carries, by the multi-wire note's drag (CDrawNote) with the cable settings' sizes.
// The command restarts itself after every piece until the pick is ended.
#pragma once

#include "host/db/ids.h"

class CDrawNote;

namespace cableinfo {

// Makes the hidden note window anew (an open one is destroyed) with the global drawing scale;
// null when it cannot be made.
CDrawNote* OpenNoteWindow();
CDrawNote* CurrentNoteWindow();
void CloseNoteWindow();

// Whether the piece takes a cable note: KX_LINK kind 3, or kind 0 with ETAT not 0 (a vertical
// piece).
bool TakesCableNote(host::ObjectId piece);

void KX_DrawCableInfo();

}  // namespace cableinfo
