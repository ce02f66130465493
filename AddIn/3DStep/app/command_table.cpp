// 3DStep.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; its two commands in the group "Stool", the stool dialog and the placement
// drag; the placement window's picture registered at the load; the unload forgets the stool, its
// placement and the steel values.
#include "AddIn/3DStep/app/step_command.h"
#include "AddIn/3DStep/app/step_state.h"
#include "AddIn/3DStep/placement/stool_plot_template.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/steel_state.h"
#include "AddIn/shared/frame_policy.h"

#include "host/base/modules.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 0x1;
constexpr char kFile[] = "AddIn/3DStep/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"Stool", L"KX_3DSTEP", kTransparent, &step::StepCommand, "", 0},
    // Flags 0x800001: transparent and kept out of the command history.
    {L"Stool", step::kStepDragCommand, kTransparent, &steel3d::RunPlacementDrag, "", 0, L"KXSTLDRG",
     nullptr, host::CommandFlags::NoHistory},
};

// The placement window's picture is this module's.
bool RegisterPlacementPicture(void* /*appId*/)
{
    steel3d::RegisterPlotDialogBitmap(host::ThisModule(), step::plot_ids::kTurnBitmap);
    return true;
}

void ForgetStool()
{
    steel3d::ResetPlacement();
    step::ResetStep();
    steel3d::Steel3D_ResetState();
}

const AddInHooks kHooks = {.load = &RegisterPlacementPicture, .unload = &ForgetStool};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"3DStep.arx",
        .binding = MainBinding::Required,
        .lookUp = MainLookUp::ByName,
        .keepsSettingsPath = true,
        .languageModule = false,
        .commands = kCommands,
        .menu = nullptr,
        .commandFile = kFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
