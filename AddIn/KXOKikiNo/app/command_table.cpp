// KXOKikiNo.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; its commands in registration order, each standing in until its body is built.
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparentPickSet = 3;
constexpr char kFile[] = "AddIn/KXOKikiNo/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXOKikiNo", L"KX_OKIKINO", kTransparentPickSet, nullptr,
     "Panel-number commands and numbering flow", 0},
    {L"KXOKikiNo", L"KX_OKIKINO_WRITE", kTransparentPickSet, nullptr,
     "Panel-number commands and numbering flow", 0},
    {L"KXOKikiNo", L"KX_OKIKINO_GET", kTransparentPickSet, nullptr,
     "Panel-number commands and numbering flow", 0},
    {L"KXOKikiNo", L"KX_OKIKINO_SETATT", kTransparentPickSet, nullptr,
     "Panel-number commands and numbering flow", 0},
};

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
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
