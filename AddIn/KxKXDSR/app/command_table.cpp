// KxKXDSR.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; its commands in registration order, each standing in until its body is built.
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparentPickSet = 3;
constexpr char kFile[] = "AddIn/KxKXDSR/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXDSR", L"KX_DSR_LINK", kTransparentPickSet, nullptr, "Load-symbol list window and commands",
     0},
    {L"KXDSR", L"KX_DSR_LINKALLSET", kTransparentPickSet, nullptr,
     "Load-symbol list window and commands", 0},
    {L"KXDSR", L"KX_DSR_LINKSET", kTransparentPickSet, nullptr,
     "Load-symbol list window and commands", 0},
    {L"KXDSR", L"KX_DSR_LINKERASE", kTransparentPickSet, nullptr,
     "Load-symbol list window and commands", 0},
};

constexpr FrameMenu kMenu = {L"負荷記号付加", L"KX_DSR_LINK", 5001};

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
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
