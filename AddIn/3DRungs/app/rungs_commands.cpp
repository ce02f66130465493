/*
 * Runs the ladder command in two stages: the modal dialog collects the parameters, and OK starts a
 * placement that names the drag command as its second stage.
 */
#include "AddIn/3DRungs/app/rungs_commands.h"

#include "AddIn/3DRungs/dialog/ladder_dialog.h"
#include "AddIn/3DRungs/placement/ladder_plot_dialog.h"
#include "AddIn/3DRungs/settings/ladder_catalogues.h"
#include "AddIn/3DRungs/settings/ladder_settings.h"
#include "AddIn/Steel3D/addin_settings.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/steel_command_start.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"

namespace rungs {

void RungsCommand()
{
    if (!Steel3D_BeginSteelCommand())
        return;
    LoadLadderCatalogues();
    LoadLadderSettings();
    // Cancel until the dialog returns something else, so only a real OK starts the placement.
    int result = host::kIdCancel;
    {
        // The dialog's texts are this module's, on every path out.
        const host::ScopedResourceModule ours(host::ThisModule());
        // Built after the catalogues and settings are loaded, and inside the scope that selects
        // this module's resources.
        CLadderDlg dialog;
        result = dialog.RunModal();
    }
    if (result == host::kIdOk)
        (void)steel3d::StartPlacement(&MakeLadderPlacementWindow, L"KX_3DRUNGS_DRAG");
}

void RungsDragCommand()
{
    steel3d::RunPlacementDrag();
}

void RungsGetElevCommand() {}

}  // namespace rungs
