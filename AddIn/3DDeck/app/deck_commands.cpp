/*
 * Carries the user from the stage dialog to one of three follow-ups: placing the stage, the
 * handrail flow or the stairs flow. The placement step is given the drag command's name, and that
 * command runs the drag in a separate call.
 */
#include "AddIn/3DDeck/app/deck_commands.h"

#include "AddIn/3DDeck/dialog/stage_dialog.h"
#include "AddIn/3DDeck/handrail/handrail_flow.h"
#include "AddIn/3DDeck/placement/stage_plot_dialog.h"
#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/3DDeck/stairs/stairs_flow.h"
#include "AddIn/Steel3D/addin_settings.h"
#include "AddIn/Steel3D/drag/placement_drag.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/steel_command_start.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/commands.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

namespace deck {

namespace {

// The placement window, dialog 128, a modeless child of the host's main frame.
std::unique_ptr<host::Window> MakeStagePlotWindow()
{
    // The dialog is owned here until it is returned; if creation fails it is destroyed and the
    // caller gets null.
    auto dialog = std::make_unique<CStagePlotDlg>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame()))
        return nullptr;
    return dialog;
}

}  // namespace

void DeckCommand()
{
    if (!Steel3D_BeginSteelCommand())
        return;
    // Both loads come before the dialog is constructed.
    LoadStageCatalogues();
    LoadStageSettings();
    // Kept outside the block because the dialog is gone when the choice is acted on.
    int result = host::kIdCancel;
    StageFollowOn followOn = StageFollowOn::none;
    {
        // The dialog's texts and pictures are this module's, on every path out.
        const host::ScopedResourceModule ours(host::ThisModule());
        CStageDlg dialog;
        result = dialog.RunModal();
        followOn = dialog.FollowOn();
    }
    // OK wins over a follow-on, which is looked at only for other results; closing without one
    // starts nothing.
    if (result == host::kIdOk)
        (void)steel3d::StartPlacement(&MakeStagePlotWindow, L"KX_3DDECK_DRAG");
    else if (followOn == StageFollowOn::handrail)
        RunHandrailFlow();
    else if (followOn == StageFollowOn::stairs)
        RunStairsFlow();
}

void DeckDragCommand()
{
    steel3d::RunPlacementDrag();
}

void DeckGetElevCommand() {}

}  // namespace deck
