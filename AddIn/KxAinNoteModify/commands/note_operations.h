// Adding notes to an equipment and changing one note: the previews shown at the cursor while the
// user drags, written into the equipment's block definition when the point is accepted, the
// SN01 list updated, and the command sent again for the next pick until a pick is cancelled or
// the palette is closed. The drag reports to the palette, which hands its messages on here.
#pragma once
#include "host/ui/message.h"

namespace kxnotemodify {

// KX_AIN_NOTEMODIFY_ADDITION.
void AddNotesCommand();
// KX_AIN_NOTEMODIFY_INDIVIDUALCHANGE: takes a note handed over by the export instead of a pick.
void ChangeNoteCommand();

// The palette's drag messages (move, cancel, accept); the drag's answer.
host::LResult OnNoteDragMessage(const host::Message& m);

}  // namespace kxnotemodify
