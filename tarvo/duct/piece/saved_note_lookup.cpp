// The look-up of remembered notes in the form the piece note writers use.
#include "tarvo/duct/piece/saved_note_lookup.h"

#include "tarvo/common/rebuild/saved_notes.h"

int LookupSavedNote(SavedNote& note, std::wstring_view layer, int kind, int type, int mode)
{
    return LookupSavedNote(note.text, note.height, note.widthFactor, note.rotation,
                           note.position, note.horizontalMode, note.verticalMode, layer, kind,
                           type, mode);
}
