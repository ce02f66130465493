#include "AddIn/3DRungs/app/rungs_app.h"

#include "AddIn/3DRungs/app/command_table.h"
#include "AddIn/3DRungs/settings/ladder_catalogues.h"
#include "AddIn/3DRungs/settings/ladder_settings.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/placement/plot_dialog_template.h"
#include "AddIn/Steel3D/steel_state.h"

CMy3DRungsApp::~CMy3DRungsApp() = default;

// Loading is never refused and reads nothing from disk; the placement window's turn buttons are
// drawn into the module's bitmap.
host::EntryResult CMy3DRungsApp::OnInit(void* appId)
{
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    (void)rungs::RegisterRungsCommands();
    steel3d::RegisterPlotDialogBitmap(host::ThisModule());
    return host::EntryResult::Ok;
}

host::EntryResult CMy3DRungsApp::OnUnload(void* /*appId*/)
{
    rungs::UnregisterRungsCommands();
    steel3d::ResetPlacement();
    rungs::ResetLadderSettings();
    rungs::ResetLadderCatalogues();
    steel3d::Steel3D_ResetState();
    return host::EntryResult::Ok;
}
