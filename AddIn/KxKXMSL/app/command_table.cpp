// KxKXMSL.arx's record on the add-in frame: it loads with or without Tarvo.arx and binds
// nothing of it; its two commands in registration order, its menu entry, and the unload that
// frees the pit-list dialogs.
#include "AddIn/KxKXMSL/app/masu_commands.h"
#include "AddIn/KxKXMSL/app/masu_dialogs.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparentPickSet = 3;
constexpr char kFile[] = "AddIn/KxKXMSL/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXMSL", L"KX_MSL_MASU", kTransparentPickSet, &kxmsl::MasuCommand, "", 0},
    {L"KXMSL", L"KX_MSL_CREATEMASULIST", kTransparentPickSet, &kxmsl::CreateMasuListCommand, "", 0},
};

constexpr FrameMenu kMenu = {L"桝リスト", L"KX_MSL_MASU", 5001};

constexpr AddInHooks kHooks = {.unload = &kxmsl::FreeMasuDialogs};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KxKXMSL.arx",
    .binding = MainBinding::None,
    .lookUp = MainLookUp::ByName,
    .keepsSettingsPath = false,
    .languageModule = false,
    .commands = kCommands,
    .menu = &kMenu,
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
