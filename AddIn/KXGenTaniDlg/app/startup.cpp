#include "AddIn/KXGenTaniDlg/app/startup.h"

#include "AddIn/KXGenTaniDlg/app/addin_windows.h"
#include "AddIn/KXGenTaniDlg/app/command_table.h"
#include "AddIn/KXGenTaniDlg/app/main_plugin.h"
#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/placement/part_handover.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/rooms/room_objects.h"
#include "AddIn/KXGenTaniDlg/rooms/xref_drawings.h"
#include "AddIn/KXGenTaniDlg/sections/room_sections.h"

namespace gentani {

bool RegisterAddIn()
{
    if (!kxaddin::AddCommandRows(CommandRows(), kCommonRows))
        return false;
    SelectLanguage(QueryMainSettingsFile());
    MainSettingsFile() = QueryMainSettingsFile();
    return !IsCustomerVariant(MainSettingsFile()) || kxaddin::AddCommandRows(CommandRows(), kCustomerRows);
}

host::EntryResult GenTaniApp::OnInit(void* appId)
{
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    if (RegisterAddIn())
        return host::EntryResult::Ok;
    kxaddin::RemoveCommandRows(CommandRows());
    FreeLanguage();
    ResetXrefDrawings();
    ResetCustomObjectModule();
    PendingRooms() = {};
    return host::EntryResult::Error;
}

// Nothing the host can still call may point into the module once it is gone: the command group
// and the windows go with the language module.
host::EntryResult GenTaniApp::OnUnload(void* /*appId*/)
{
    kxaddin::RemoveCommandRows(CommandRows());
    DestroyAddInWindows();
    FreeLanguage();
    ResetXrefDrawings();
    ResetCustomObjectModule();
    PendingRooms() = {};
    ResetGentaniData();
    return host::EntryResult::Ok;
}

void ResetProcessState()
{
    DestroyAddInWindows();
    ReleaseHandOver();
    ResetGentaniData();
    FreeLanguage();
    ResetXrefDrawings();
    ResetCustomObjectModule();
    PendingRooms() = {};
}

}  // namespace gentani
