// KxBox.arx's record on the add-in frame: it loads with or without Tarvo.arx; its
// commands in registration order, each standing in until its body is built.
#include "AddIn/KxBox/tool/box_tool.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr char kFile[] = "AddIn/KxBox/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"TESSAL", L"KX_BOX_ORDERI", kModal, nullptr, "Pit numbering commands", 0},
    {L"TESSAL", L"KX_BOX_ORDERL", kModal, nullptr, "Pit numbering commands", 0},
    {L"TESSAL", L"KX_BOX_ORDERM", kModal, nullptr, "Pit numbering commands", 0},
    {L"TESSAL", L"KX_BOX_ORDERD", kModal, nullptr, "Pit numbering commands", 0},
    {L"TESSAL", L"KX_BOX_TOOL", kModal, &kxbox::KxBox_CmdTool, "", 0},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KxBox.arx",
    .binding = MainBinding::None,
    .lookUp = MainLookUp::AttachHandle,
    .keepsSettingsPath = false,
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
