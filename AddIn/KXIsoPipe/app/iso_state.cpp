/*
 * Holds the one state object, built at the first call, and takes it back to its starting values:
 * the palette goes first, then the pending edit, then the creation commands' run state.
 */
#include "AddIn/KXIsoPipe/app/iso_state.h"

#include "AddIn/KXIsoPipe/app/edit_record.h"
#include "AddIn/KXIsoPipe/commands/creation_commands.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"

#include "host/editor/document_manager.h"

namespace kxisopipe {

IsoState& Iso()
{
    static IsoState state;
    return state;
}

void ResetIsoState()
{
    IsoState& state = Iso();
    if (state.palette && !state.palette->Handle().IsNull())
        (void)state.palette->Handle().Destroy();
    state.palette.reset();
    if (state.pendingEdit) {
        // The filter is withdrawn from every document before its deletion, so that none is left
        // holding a dead pointer.
        for (host::Document* doc : host::DocumentManager::Get().All())
            (void)host::RemoveSelectionFilter(state.pendingEdit.get(), doc);
        state.pendingEdit.reset();
    }
    state.dragRunning = false;
    state.hideWidth = 100.0;
    ResetRunState();
}

}  // namespace kxisopipe
