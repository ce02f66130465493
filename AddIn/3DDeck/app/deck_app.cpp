#include "AddIn/3DDeck/app/deck_app.h"

#include "AddIn/3DDeck/app/command_table.h"
#include "AddIn/3DDeck/dialog/handrail_sketch.h"
#include "AddIn/3DDeck/dialog/stairs_sketch.h"
#include "AddIn/3DDeck/settings/handrail_settings.h"
#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/steel_state.h"

CMy3DDeckApp::~CMy3DDeckApp() = default;

// Loading is never refused and reads nothing from disk; the handrail dialog's sketch and the
// stairs dialog's illustration are drawn into the module's bitmaps.
host::EntryResult CMy3DDeckApp::OnInit(void* appId)
{
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    (void)deck::RegisterDeckCommands();
    deck::RegisterHandrailSketch(host::ThisModule());
    deck::RegisterStairsSketch(host::ThisModule());
    return host::EntryResult::Ok;
}

host::EntryResult CMy3DDeckApp::OnUnload(void* /*appId*/)
{
    deck::UnregisterDeckCommands();
    steel3d::ResetPlacement();
    deck::ResetHandrailSettings();
    deck::ResetStageCatalogues();
    steel3d::Steel3D_ResetState();
    return host::EntryResult::Ok;
}
