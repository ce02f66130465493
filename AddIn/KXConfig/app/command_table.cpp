// KXConfig.arx's record on the add-in frame: it loads with or without Tarvo.arx, keeping the main
// settings file's name when the main plug-in offers it, hands the settings over at the load, and
// registers its one command into the group "KX", which it shares with other add-ins, so that its
// unload removes that command alone.
#include "AddIn/KXConfig/app/config_command.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 0x1;
constexpr char kFile[] = "AddIn/KXConfig/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KX", L"_KX_Config", kTransparent, &kxconfig::KxConfig_Command, "", 0, L"KX_Config"},
};

constexpr AddInHooks kHooks = {.load = &kxconfig::HandOverAtLoadStep,
                               .unload = &kxconfig::ForgetAtUnload};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXConfig.arx",
    .binding = MainBinding::OptionalAtExtras,
    .lookUp = MainLookUp::AttachHandle,
    .keepsSettingsPath = true,
    .commands = kCommands,
    .commandFile = kFile,
    .hooks = &kHooks,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
