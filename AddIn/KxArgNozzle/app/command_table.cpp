// KxArgNozzle.arx's record on the add-in frame: it loads with or without Tarvo.arx, reads its
// settings at the load when the main plug-in names its settings file, and registers its commands
// in table order: KX_ARG_NOZZLE, KX_ARG_NOZZLELIST, ARRANGE_NOZZLE and the section commands.
#include "AddIn/KxArgNozzle/app/nozzle_palette.h"
#include "AddIn/KxArgNozzle/app/nozzle_settings.h"
#include "AddIn/KxArgNozzle/app/nozzle_work.h"
#include "AddIn/KxArgNozzle/arrange/arrange_command.h"
#include "AddIn/KxArgNozzle/arrange/section_steps.h"
#include "AddIn/KxArgNozzle/list/nozzle_list_command.h"
#include "AddIn/shared/frame_policy.h"

#include <vector>

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 0x1;

void Unload()
{
    kxnozzle::DestroyNozzlePalette();
    kxnozzle::Work() = {};
    kxnozzle::ForgetSettings();
}

constexpr AddInHooks kHooks = {.load = &kxnozzle::ReadSettingsAtLoad, .unload = &Unload};

std::vector<FrameCommand> Commands()
{
    return {
        {L"KX", L"KX_ARG_NOZZLE", kTransparent, &kxnozzle::ArgNozzleCommand, nullptr, 0, nullptr},
        {L"KX", L"KX_ARG_NOZZLELIST", kTransparent, &kxnozzle::NozzleListCommand, nullptr, 0,
         nullptr},
        {L"KX", L"ARRANGE_NOZZLE", kTransparent, &kxnozzle::ArrangeNozzleCommand, nullptr, 0,
         nullptr},
        {L"KX", L"SECTION_KIKIFORNOZZLE", kTransparent, &kxnozzle::SectionCommand, nullptr, 0,
         nullptr},
        {L"KX", L"REFLECT_PLANE_NOZZLE", kTransparent, &kxnozzle::ReflectPlaneCommand, nullptr, 0,
         nullptr},
        {L"KX", L"DELETE_SECTION_FIGURE", kTransparent, &kxnozzle::DeleteSectionFigureCommand,
         nullptr, 0, nullptr},
    };
}

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    // Built at the first call, in the load.
    static const std::vector<FrameCommand> commands = Commands();
    static const AddInPolicy policy = {
        .moduleName = L"KxArgNozzle.arx",
        .binding = MainBinding::OptionalAtExtras,
        .lookUp = MainLookUp::AttachHandle,
        .keepsSettingsPath = true,
        .commands = commands,
        .commandFile = "AddIn/KxArgNozzle/app/command_table.cpp",
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
