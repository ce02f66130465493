// The note re-placement switch of the running edit.
#include "tarvo/routeedit/edit/rebuild/note_replace_mode.h"

#include "tarvo/duct/core/route_edit_state.h"

void SetNoteReplaceMode(int mode)
{
    tarvo::routeedit::RouteEditStateValue().noteReplaceMode = mode != 0;
}

int GetNoteReplaceMode()
{
    return tarvo::routeedit::RouteEditStateValue().noteReplaceMode ? 1 : 0;
}
