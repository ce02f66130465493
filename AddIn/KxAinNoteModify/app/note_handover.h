// The hand-over of a double-clicked note from the main plug-in to the palette: the palette is
// shown, switched to 個別, the note stored and 実行 posted, so that the individual change runs
// after the caller has returned and takes the stored ids instead of asking for a pick.
#pragma once
#include "AddIn/KxAinNoteModify/app/note_edit_state.h"

namespace kxnotemodify {

inline constexpr int kPaletteRun = 200;         // 実行
inline constexpr int kPaletteIndividual = 202;  // mode 個別

// What the hand-over needs of the palette.
class NotePaletteTarget {
public:
    virtual ~NotePaletteTarget();
    // Makes sure the palette exists and is shown; false when it has no window.
    virtual bool Show() = 0;
    // Posts a command message with this id to the palette window.
    virtual void PostCommand(int commandId) = 0;
};

// Without a palette window nothing is stored and nothing posted; a second hand-over before the
// change runs replaces the first.
void HandOverNote(NotePaletteTarget& palette, const NoteRequest& request);

}  // namespace kxnotemodify
