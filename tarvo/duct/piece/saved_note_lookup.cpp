// The look-up of remembered notes: none is remembered yet, so none is found.
#include "tarvo/duct/piece/saved_note_lookup.h"

int LookupSavedNote(SavedNote& note, std::wstring_view layer, int matchMode, int scaleMode,
                    int alignMode)
{
    (void)note;
    (void)layer;
    (void)matchMode;
    (void)scaleMode;
    (void)alignMode;
    return 0;
}
