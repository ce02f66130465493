// KXSetMlevel.arx's record on the add-in frame: it loads with or without Tarvo.arx and binds
// nothing of it; its one command in the main plug-in's group, and the unload that frees the
// depth-study dialog.
#include "AddIn/KXSetMlevel/app/mlevel_command.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr char kFile[] = "AddIn/KXSetMlevel/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"TESSAL", L"KX_SET_MLEVEL", kModal, &kxmlevel::Mlevel_CmdSetMlevel, "", 0},
};

constexpr AddInHooks kHooks = {.unload = &kxmlevel::FreeMlevelDialog};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXSetMlevel.arx",
    .binding = MainBinding::None,
    .lookUp = MainLookUp::ByName,
    .keepsSettingsPath = false,
    .languageModule = false,
    .commands = kCommands,
    .menu = nullptr,
    .commandFile = kFile,
    .texts = {},
    .hooks = &kHooks,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
