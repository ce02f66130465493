// 3DRail.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; its three commands in the group "HANDRAIL"; the placement window's picture
// registered at the load; the unload forgets the handrail, its placement and the steel values.
#include "AddIn/3DRail/app/rail_command.h"
#include "AddIn/3DRail/app/rail_state.h"
#include "AddIn/3DRail/placement/rail_plot_template.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/steel_state.h"
#include "AddIn/shared/frame_policy.h"

#include "host/base/modules.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 0x1;
constexpr wchar_t kGroup[] = L"HANDRAIL";
constexpr char kFile[] = "AddIn/3DRail/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {kGroup, L"KX_3DRAIL", kTransparent, &rail::RailCommand, "", 0},
    // Flags 0x800001: transparent and kept out of the command history.
    {kGroup, rail::kRailDragCommand, kTransparent, &steel3d::RunPlacementDrag, "", 0, nullptr,
     nullptr, host::CommandFlags::NoHistory},
    {kGroup, L"KX_3DRAIL_GETELEV", kTransparent, &rail::RailGetElevCommand, "", 0, nullptr, nullptr,
     host::CommandFlags::NoHistory},
};

void ForgetHandrail()
{
    steel3d::ResetPlacement();
    rail::ResetRail();
    steel3d::Steel3D_ResetState();
}

// The placement window's turn buttons take this module's picture.
bool RegisterPlacementPicture(void* /*appId*/)
{
    steel3d::RegisterPlotDialogBitmap(host::ThisModule(), rail::plot_ids::kTurnBitmap);
    return true;
}

const AddInHooks kHooks = {.load = &RegisterPlacementPicture, .unload = &ForgetHandrail};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"3DRail.arx",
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
