// The hand-over of a double-clicked note to the palette.
#include "AddIn/KxAinNoteModify/app/note_handover.h"

namespace kxnotemodify {

NotePaletteTarget::~NotePaletteTarget() = default;

void HandOverNote(NotePaletteTarget& palette, const NoteRequest& request)
{
    if (!palette.Show())
        return;
    palette.PostCommand(kPaletteIndividual);
    StoreNoteRequest(request);
    palette.PostCommand(kPaletteRun);
}

}  // namespace kxnotemodify
