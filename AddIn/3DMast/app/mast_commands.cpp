/*
 * Takes the ladder command from its start check to the placement. MastCommand loads catalogues and
 * settings, runs CLadderDlg and calls StartPlacement on OK. StartPlacement receives the window
 * maker as a function, together with the name of the command whose body is MastDragCommand.
 */
#include "AddIn/3DMast/app/mast_commands.h"

#include "AddIn/3DMast/dialog/ladder_dialog.h"
#include "AddIn/3DMast/placement/tower_plot_dialog.h"
#include "AddIn/3DMast/settings/steel_catalogues.h"
#include "AddIn/3DMast/settings/tower_settings.h"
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
#include "host/ui/frame_window.h"

namespace mast {

namespace {

// The placement window, dialog 201, a modeless child of the host's main frame.
std::unique_ptr<host::Window> MakePlacementWindow()
{
    auto dialog = std::make_unique<CTowerPlotDlg>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame()))
        return nullptr;
    return dialog;
}

}  // namespace

void MastCommand()
{
    // A refused start returns before anything is loaded or shown.
    if (!Steel3D_BeginSteelCommand())
        return;
    LoadSteelCatalogues();
    LoadTowerSettings();
    LoadTowerLook();
    ShareTowerSteel();
    // The dialog's texts and pictures are this module's, on every path out.
    const host::ScopedResourceModule ours(host::ThisModule());
    // Made after the loading above, because the dialog takes its first contents from Tower() and
    // works on those settings directly.
    CLadderDlg dialog;
    if (dialog.RunModal() != host::kIdOk)
        return;
    (void)StartPlacement(&MakePlacementWindow);
}

void MastDragCommand()
{
    steel3d::RunPlacementDrag();
}

void MastGetElevCommand() {}

bool StartPlacement(const steel3d::PlacementWindowMaker& make)
{
    return steel3d::StartPlacement(make, L"KX_3DMast_DRAG");
}

}  // namespace mast
