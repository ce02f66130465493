// KxKXDSR.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; its commands in registration order, its menu entry, and its list windows
// let go at unload.
#include "AddIn/KxKXDSR/ui/link_commands.h"
#include "AddIn/KxKXDSR/ui/link_window.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparentPickSet = 3;
constexpr char kFile[] = "AddIn/KxKXDSR/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXDSR", L"KX_DSR_LINK", kTransparentPickSet, kxdsr::LinkCommand, nullptr, 0},
    {L"KXDSR", L"KX_DSR_LINKALLSET", kTransparentPickSet, kxdsr::LinkAllSetCommand, nullptr, 0},
    {L"KXDSR", L"KX_DSR_LINKSET", kTransparentPickSet, kxdsr::LinkSetCommand, nullptr, 0},
    {L"KXDSR", L"KX_DSR_LINKERASE", kTransparentPickSet, kxdsr::LinkEraseCommand, nullptr, 0},
};

constexpr FrameMenu kMenu = {L"負荷記号付加", L"KX_DSR_LINK", 5001};

void Unload()
{
    kxdsr::DestroyLinkWindows();
}

constexpr AddInHooks kHooks = {.unload = Unload};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KxKXDSR.arx",
    .binding = MainBinding::Required,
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
