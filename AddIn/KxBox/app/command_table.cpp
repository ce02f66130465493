// KxBox.arx's record on the add-in frame: it loads with or without Tarvo.arx, keeping the
// handle Tarvo.arx had at attach; its five commands in the main plug-in's group, in registration
// order; the number dialog's text size starts afresh at each load.
#include "AddIn/KxBox/numbering/number_dialog.h"
#include "AddIn/KxBox/numbering/numbering_commands.h"
#include "AddIn/KxBox/tool/box_tool.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr char kFile[] = "AddIn/KxBox/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"TESSAL", L"KX_BOX_ORDERI", kModal, &kxbox::KxBox_CmdOrderI, "", 0},
    {L"TESSAL", L"KX_BOX_ORDERL", kModal, &kxbox::KxBox_CmdOrderL, "", 0},
    {L"TESSAL", L"KX_BOX_ORDERM", kModal, &kxbox::KxBox_CmdOrderM, "", 0},
    {L"TESSAL", L"KX_BOX_ORDERD", kModal, &kxbox::KxBox_CmdOrderD, "", 0},
    {L"TESSAL", L"KX_BOX_TOOL", kModal, &kxbox::KxBox_CmdTool, "", 0},
};

bool ResetAtLoad(void* /*appId*/)
{
    kxbox::ResetNumberTextSize();
    return true;
}

constexpr AddInHooks kHooks = {.load = &ResetAtLoad, .unload = &kxbox::ResetNumberTextSize};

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
    .hooks = &kHooks,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
