#include "AddIn/KxKXCAL/app/cal_app.h"

#include "AddIn/KxKXCAL/app/command_table.h"
#include "AddIn/KxKXCAL/app/language.h"
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/menu.h"
#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/buildmulti/buildmulti_state.h"
#include "AddIn/KxKXCAL/commands/duct_calculator_chain.h"
#include "AddIn/KxKXCAL/commands/fixture_sizing_chain.h"

CKxCalApp::~CKxCalApp() = default;

// Every message answers Ok, as the host's entry expects of this add-in.
host::EntryResult CKxCalApp::OnInit(void* appId)
{
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    kxcal::StartAddIn();
    return host::EntryResult::Ok;
}

// Open modeless dialogs are left alone; the host takes back what the add-in still owns.
host::EntryResult CKxCalApp::OnUnload(void* /*appId*/)
{
    kxcal::UnregisterCommands();
    kxcal::CloseSizingDialogs();
    kxcal::CloseDuctCalculator();
    kxcal::ResetBuildMultiState();
    kxcal::ResetModuleState();
    return host::EntryResult::Ok;
}

namespace kxcal {

void StartAddIn()
{
    (void)RegisterCommands();
    CalModuleState& state = ModuleState();
    state.directRun = false;
    state.directRepeatGuard = false;
    state.prePicked = host::ObjectId{};
    state.mainSettingsFile = CalMain_GetIniFile();
    ChooseLanguage(state.mainSettingsFile);
    OfferMenu();
}

}  // namespace kxcal
