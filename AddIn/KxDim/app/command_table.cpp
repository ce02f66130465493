// KxDim.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; its commands in registration order, each standing in until its body is built.
#include "AddIn/shared/frame_policy.h"

#include "host/base/resources.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr unsigned kPickSet = 2;
// The caption of the add-in's menu dialog; a language module replaces it.
constexpr unsigned kDialogCaption = 1;
constexpr host::StringEntry kTexts[] = {{kDialogCaption, L"寸法線"}};
constexpr char kFile[] = "AddIn/KxDim/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"TESSAL", L"KX_DIM_DIALOG", kModal, nullptr,
     "Dimension add-in start-up, command table and menu dialog", kDialogCaption},
    {L"TESSAL", L"KX_DIM_MAKE", kModal, nullptr, "Route dimension command", 0},
    {L"TESSAL", L"KX_DIM_MOVE", kPickSet, nullptr, "Route length change through its dimension", 0},
    {L"TESSAL", L"KX_DIM_EDITTEXT", kModal, nullptr,
     "Moving dimension texts and aligning extension lines", 0},
    {L"TESSAL", L"KX_DIM_EDITXLINE", kModal, nullptr,
     "Moving dimension texts and aligning extension lines", 0},
    {L"TESSAL", L"KX_DIM_CONFIG", kModal, nullptr,
     "Dimension settings, settings dialog and text style", 0},
    {L"TESSAL", L"KX_DIM_HANDLE", kModal, nullptr, "Dimension link record", 0},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KxDim.arx",
    .binding = MainBinding::Required,
    .lookUp = MainLookUp::AttachHandle,
    .keepsSettingsPath = true,
    .languageModule = true,
    .commands = kCommands,
    .menu = nullptr,
    .commandFile = kFile,
    .texts = kTexts,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
