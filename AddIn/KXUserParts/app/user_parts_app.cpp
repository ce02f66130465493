#include "AddIn/KXUserParts/app/user_parts_app.h"

#include "AddIn/KXUserParts/app/command_table.h"
#include "AddIn/KXUserParts/app/main_plugin.h"
#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/KXUserParts/app/strings.h"

CKXUserPartsApp::~CKXUserPartsApp() = default;

// Without the main plug-in's settings query the load is refused before anything is registered.
host::EntryResult CKXUserPartsApp::OnInit(void* appId)
{
    const std::optional<std::wstring> settingsFile = kxup::MainSettingsFile();
    if (!settingsFile)
        return host::EntryResult::Error;
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    if (!kxup::RegisterCommands()) {
        kxup::UnregisterCommands();
        return host::EntryResult::Error;
    }
    kxup::ModuleState().mainSettingsFile = *settingsFile;
    kxup::ChooseLanguage();
    return host::EntryResult::Ok;
}

host::EntryResult CKXUserPartsApp::OnUnload(void* /*appId*/)
{
    kxup::UnregisterCommands();
    kxup::ResetModuleState();
    return host::EntryResult::Ok;
}
