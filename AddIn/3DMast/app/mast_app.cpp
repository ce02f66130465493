#include "AddIn/3DMast/app/mast_app.h"

#include "AddIn/3DMast/app/command_table.h"
#include "AddIn/3DMast/settings/steel_catalogues.h"
#include "AddIn/3DMast/settings/tower_settings.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/placement/plot_dialog_template.h"
#include "AddIn/Steel3D/steel_state.h"

CMy3DMastApp::~CMy3DMastApp() = default;

// Loading is never refused and reads nothing from disk; the settings dialog draws its pictures
// into the module's bitmaps when it is first made.
host::EntryResult CMy3DMastApp::OnInit(void* appId)
{
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    (void)mast::RegisterMastCommands();
    steel3d::RegisterPlotDialogBitmap(host::ThisModule());
    return host::EntryResult::Ok;
}

host::EntryResult CMy3DMastApp::OnUnload(void* /*appId*/)
{
    mast::UnregisterMastCommands();
    steel3d::ResetPlacement();
    mast::ResetTowerSettings();
    mast::ResetCatalogues();
    steel3d::Steel3D_ResetState();
    return host::EntryResult::Ok;
}
