/*
 * Starts and stops the add-in inside the host. Loading checks the main plug-in, stores its
 * settings file name, registers the commands and then chooses the language. Unloading removes the
 * commands before it resets the process state they may rely on.
 */
#include "AddIn/KxAinReport/app/report_app.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/command_table.h"
#include "AddIn/KxAinReport/app/language.h"
#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/KxAinReport/app/strings.h"

CKxAinReportApp::~CKxAinReportApp() = default;

host::EntryResult CKxAinReportApp::OnInit(void* appId)
{
    using kxreport::AddInState;
    // The main plug-in is bound before anything is registered: a refusal leaves no trace.
    if (!kxreport::MainPlugInLoaded())
        return host::EntryResult::Error;
    const auto settingsFile = kxreport::MainSettingsFile();
    if (!settingsFile)
        return host::EntryResult::Error;
    AddInState().mainSettingsFile = *settingsFile;
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    // Registration may have stopped partway, so a failure takes the same two steps as OnUnload
    // before the load is refused.
    if (!kxaddin::AddCommandRows(kxreport::CommandRows())) {
        kxaddin::RemoveCommandRows(kxreport::CommandRows());
        kxreport::ResetProcessState();
        return host::EntryResult::Error;
    }
    kxreport::ChooseLanguage();
    return host::EntryResult::Ok;
}

host::EntryResult CKxAinReportApp::OnUnload(void* /*appId*/)
{
    kxaddin::RemoveCommandRows(kxreport::CommandRows());
    kxreport::ResetProcessState();
    return host::EntryResult::Ok;
}
