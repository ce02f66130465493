// GuideLine.arx's record on the add-in frame: it loads with or without Tarvo.arx, keeping its
// settings path when it is there; its commands in registration order; the palette and the areas
// let go at unload.
#include "AddIn/GuideLine/area/guide_area.h"
#include "AddIn/GuideLine/ui/guide_commands.h"
#include "AddIn/GuideLine/ui/guide_palette.h"
#include "AddIn/shared/frame_policy.h"

#include "host/base/resources.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
// The caption of the add-in's menu dialog; a language module replaces it.
constexpr unsigned kDialogCaption = 1;
constexpr host::StringEntry kTexts[] = {{kDialogCaption, L"作図線"}};
constexpr char kFile[] = "AddIn/GuideLine/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"TESSAL", L"KX_PLOT_GUIDELINE", kModal, guideline::CommandGuideLine, nullptr, kDialogCaption},
    {L"TESSAL", L"KX_PLOT_AUXSLINE", kModal, guideline::CommandSingleLines, nullptr, 0},
    {L"TESSAL", L"KX_PLOT_AUXMLINE", kModal, guideline::CommandOffsetOrDivision, nullptr, 0},
    {L"TESSAL", L"KX_PLOT_AUXDLINE", kModal, guideline::CommandEqualDivision, nullptr, 0},
    {L"TESSAL", L"KX_PLOT_AUX2LINE", kModal, guideline::CommandTwoPointLine, nullptr, 0},
    {L"TESSAL", L"KX_PLOT_LEADERDRAW", kModal, guideline::CommandTextLeader, nullptr, 0},
    {L"TESSAL", L"KX_PLOT_SPECIFYAREA", kModal, guideline::CommandSpecifyArea, nullptr, 0},
};

// The palette goes with the module; the areas start at the origin again at the next load.
void Unload()
{
    guideline::DestroyPalette();
    guideline::ForgetAreas();
}

constexpr AddInHooks kHooks = {.unload = Unload};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"GuideLine.arx",
    .binding = MainBinding::OptionalAtExtras,
    .lookUp = MainLookUp::AttachHandle,
    .keepsSettingsPath = true,
    .languageModule = true,
    .commands = kCommands,
    .menu = nullptr,
    .commandFile = kFile,
    .texts = kTexts,
    .hooks = &kHooks,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
