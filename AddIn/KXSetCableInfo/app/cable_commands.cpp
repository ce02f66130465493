/*
 * Reads the settings into the session before showing the main dialog, and at unload closes the
 * add-in's windows before resetting that session.
 */
#include "AddIn/KXSetCableInfo/app/cable_commands.h"

#include "AddIn/KXSetCableInfo/app/cable_session.h"
#include "AddIn/KXSetCableInfo/marks/mark_dialog.h"
#include "AddIn/KXSetCableInfo/notes/cable_note.h"
#include "AddIn/KXSetCableInfo/ui/main_dialog.h"

namespace cableinfo {

namespace {

void Unload()
{
    CloseMarkDialog();
    CloseNoteWindow();
    CloseMainDialog();
    ResetSession();
}

}  // namespace

void KX_SetCableInfo()
{
    CableSession& session = Session();
    LoadCableInfoSettings(session.settings);
    (void)ShowMainDialog();
}

const kxaddin::AddInHooks kCableHooks = {.unload = Unload};

}  // namespace cableinfo
