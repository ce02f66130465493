/*
 * Brings the add-in up and down. Loading registers strings and commands, then asks the main
 * plug-in for its settings file, and only a full success fills the state; each failure takes the
 * commands back before it returns Error.
 */
#include "AddIn/KXPlotImage/app/plot_app.h"

#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/app/command_table.h"
#include "AddIn/KXPlotImage/app/main_plugin.h"
#include "AddIn/KXPlotImage/app/strings.h"
#include "AddIn/KXPlotImage/ui/legend_check_dialog.h"
#include "kxcomn/ui/list_ctrl_ext.h"

CKXPlotImageApp::~CKXPlotImageApp() = default;

host::EntryResult CKXPlotImageApp::OnInit(void* appId)
{
    using kxplot::AddInState;
    kxplot::RegisterStrings();
    if (!kxaddin::AddCommandRows(kxplot::CommandRows())) {
        kxaddin::RemoveCommandRows(kxplot::CommandRows());
        return host::EntryResult::Error;
    }
    // The commands are registered first, as the framework does; a refusal takes them back.
    const auto settingsFile = kxplot::MainPlugInLoaded() ? kxplot::MainSettingsFile() : std::nullopt;
    // Nullopt covers both a main plug-in that is not loaded and one without the export. An empty
    // file name still counts as an answer and lets the load go on.
    if (!settingsFile) {
        kxaddin::RemoveCommandRows(kxplot::CommandRows());
        return host::EntryResult::Error;
    }
    kxcomn::RegisterListCtrlExtClass();
    AddInState().mainPlugInBound = true;
    AddInState().mainSettingsFile = *settingsFile;
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    return host::EntryResult::Ok;
}

host::EntryResult CKXPlotImageApp::OnUnload(void* /*appId*/)
{
    // The commands go first, so none can be started while the windows and state are taken down.
    kxaddin::RemoveCommandRows(kxplot::CommandRows());
    kxplot::DestroyLegendCheckDialog();  // no window of the add-in outlives its code
    kxplot::ResetProcessState();
    return host::EntryResult::Ok;
}
