// KXEC.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; its commands in registration order, each with its body.
#include "AddIn/KXEC/commands/capacity_table_command.h"
#include "AddIn/KXEC/commands/circuit_setting_command.h"
#include "AddIn/KXEC/commands/settings_check.h"
#include "AddIn/KXEC/ui/main_dialog_command.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr unsigned kTransparentPickSet = 3;
constexpr char kFile[] = "AddIn/KXEC/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXKX", L"KX_EC_ECAL", kModal, &kxec::MainDialog_Command, "", 0},
    {L"KXEC", L"KX_EC_CHECK", kTransparentPickSet, &kxec::SettingsCheck_Command, "", 0},
    {L"KXEC", L"KX_EC_SET", kTransparentPickSet, &kxec::CircuitSetting_Command, "", 0},
    {L"KXEC", L"KX_EC_SUM", kTransparentPickSet, &kxec::CapacityTable_Command, "", 0},
};

constexpr FrameMenu kMenu = {L"電灯コンセント容量計算", L"KX_EC_ECAL", 5011};

// The dialog goes with the module: none is left behind pointing into unloaded code.
constexpr AddInHooks kHooks = {.load = nullptr,
                               .unload = &kxec::CloseMainDialog,
                               .drawingLoaded = nullptr,
                               .drawingUnloading = nullptr};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXEC.arx",
    .binding = MainBinding::Required,
    .lookUp = MainLookUp::ByName,
    .keepsSettingsPath = false,
    .languageModule = false,
    .commands = kCommands,
    .menu = &kMenu,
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
