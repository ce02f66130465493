// KxKXMSL.arx's record on the add-in frame: it loads with or without Tarvo.arx; its
// commands in registration order, each standing in until its body is built.
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparentPickSet = 3;
constexpr char kFile[] = "AddIn/KxKXMSL/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXMSL", L"KX_MSL_MASU", kTransparentPickSet, nullptr, "Pit-list command and dialog", 0},
    {L"KXMSL", L"KX_MSL_CREATEMASULIST", kTransparentPickSet, nullptr,
     "Pit-list table drawing and placement", 0},
};

constexpr FrameMenu kMenu = {L"桝リスト", L"KX_MSL_MASU", 5001};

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
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
