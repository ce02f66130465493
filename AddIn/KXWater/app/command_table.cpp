// KXWater.arx's record on the add-in frame: it loads with or without Tarvo.arx, keeping the main
// settings file's path when it is there, chooses no language module, registers its ten commands
// in group Water and attaches the layout watcher.
#include "AddIn/KXWater/annotation/flag_marks.h"
#include "AddIn/KXWater/annotation/route_dimension.h"
#include "AddIn/KXWater/app/water_state.h"
#include "AddIn/KXWater/records/layout_watcher.h"
#include "AddIn/KXWater/ui/annotation_dialog.h"
#include "AddIn/KXWater/sheet/layout_viewport.h"
#include "AddIn/KXWater/sheet/model_alignment.h"
#include "AddIn/KXWater/ui/frame_commands.h"
#include "AddIn/KXWater/ui/frame_dialog.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 1;
constexpr host::CommandFlags kNoHistory = host::CommandFlags::NoHistory;
constexpr wchar_t kGroup[] = L"Water";
constexpr char kFile[] = "AddIn/KXWater/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {kGroup, L"Kx_Water", kTransparent, kxwater::CommandWater, "", 0},
    {kGroup, L"Kx_Water_Setting", kTransparent, kxwater::CommandWaterSetting, "", 0, nullptr,
     nullptr, kNoHistory},
    {kGroup, L"Kx_Water_Point", kTransparent, kxwater::CommandWaterPoint, "", 0, nullptr, nullptr,
     kNoHistory},
    {kGroup, L"Kx_Water_Angle", kTransparent, kxwater::CommandWaterAngle, "", 0, nullptr, nullptr,
     kNoHistory},
    {kGroup, L"Kx_Water_Viewport", kTransparent, kxwater::CommandWaterViewport, "", 0, nullptr,
     nullptr, kNoHistory},
    {kGroup, L"Kx_Water_Layout", kTransparent, kxwater::CommandWaterLayout, "", 0, nullptr, nullptr,
     kNoHistory},
    {kGroup, L"Kx_Water_aFlgMark", kTransparent, kxwater::CommandFlagMarksAutomatic, "", 0,
     nullptr, nullptr, kNoHistory},
    {kGroup, L"Kx_Water_mFlgMark", kTransparent, kxwater::CommandFlagMarkManual, "", 0, nullptr,
     nullptr, kNoHistory},
    {kGroup, L"Kx_Water_DimRoute", kTransparent, kxwater::Water_DrawRouteDimension, "", 0, nullptr,
     nullptr, kNoHistory},
    {kGroup, L"Kx_Water_Config", kTransparent, kxwater::Water_OpenConfig, "", 0, nullptr, nullptr,
     kNoHistory},
};

// The module-wide values start afresh at each load and the layout watcher follows the tabs
// until the unload.
bool Load(void*)
{
    kxwater::ResetState();
    kxwater::AttachLayoutWatcher();
    return true;
}

void Unload()
{
    kxwater::DestroyFrameDialog();
    kxwater::DetachLayoutWatcher();
    kxwater::ResetState();
}

constexpr AddInHooks kHooks = {.load = Load, .unload = Unload};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXWater.arx",
    .binding = MainBinding::OptionalAtExtras,
    .lookUp = MainLookUp::ByName,
    .keepsSettingsPath = true,
    .languageModule = false,
    .commands = kCommands,
    .menu = nullptr,
    .commandFile = kFile,
    .texts = {},
    .refusalText = nullptr,
    .hooks = &kHooks,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
