// KXOKikiNo.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile, whose settings path it keeps for its system folder; its four commands in
// registration order. The dialog goes with the module.
#include "AddIn/KXOKikiNo/app/panel_commands.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparentPickSet = 3;
constexpr char kFile[] = "AddIn/KXOKikiNo/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXOKikiNo", L"KX_OKIKINO", kTransparentPickSet, &okikino::OKikiNo_CmdDialog, "", 0},
    {L"KXOKikiNo", L"KX_OKIKINO_WRITE", kTransparentPickSet, &okikino::OKikiNo_CmdWrite, "", 0},
    {L"KXOKikiNo", L"KX_OKIKINO_GET", kTransparentPickSet, &okikino::OKikiNo_CmdGet, "", 0},
    {L"KXOKikiNo", L"KX_OKIKINO_SETATT", kTransparentPickSet, &okikino::OKikiNo_CmdSetAtt, "",
     0},
};

constexpr AddInHooks kHooks = {.load = nullptr,
                               .unload = &okikino::OKikiNo_Unload,
                               .drawingLoaded = nullptr,
                               .drawingUnloading = nullptr};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXOKikiNo.arx",
    .binding = MainBinding::Required,
    .lookUp = MainLookUp::AttachHandle,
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
