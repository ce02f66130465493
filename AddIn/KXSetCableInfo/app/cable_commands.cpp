#include "AddIn/KXSetCableInfo/app/cable_commands.h"

#include "AddIn/KXSetCableInfo/app/cable_session.h"
#include "AddIn/KXSetCableInfo/marks/mark_dialog.h"

namespace cableinfo {

namespace {

void Unload()
{
    CloseMarkDialog();
    ResetSession();
}

}  // namespace

void KX_SetCableInfo()
{
    CableSession& session = Session();
    LoadCableInfoSettings(session.settings);
    session.mainDialogOpen = true;
}

const kxaddin::AddInHooks kCableHooks = {.unload = Unload};

}  // namespace cableinfo
