// The module-wide editing state and the hand-over of a double-clicked note.
#include "AddIn/KxAinNoteModify/app/note_edit_state.h"

namespace kxnotemodify {

NoteEditState& NoteState()
{
    static NoteEditState state;
    return state;
}

void StoreNoteRequest(const NoteRequest& request)
{
    NoteState().request = request;
}

std::optional<NoteRequest> TakeNoteRequest()
{
    std::optional<NoteRequest> taken = std::move(NoteState().request);
    NoteState().request.reset();
    return taken;
}

void ResetNoteState()
{
    NoteState() = NoteEditState{};
}

}  // namespace kxnotemodify
