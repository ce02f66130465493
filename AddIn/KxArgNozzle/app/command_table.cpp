// KxArgNozzle.arx's record on the add-in frame: it loads with or without Tarvo.arx, reads its
// settings at the load when the main plug-in names its settings file, and registers its commands
// in table order: KX_ARG_NOZZLE, KX_ARG_NOZZLELIST (standing in until built, app/stand_ins.cpp),
// ARRANGE_NOZZLE and the section commands.
#include "AddIn/KxArgNozzle/app/nozzle_palette.h"
#include "AddIn/KxArgNozzle/app/nozzle_settings.h"
#include "AddIn/KxArgNozzle/app/nozzle_work.h"
#include "AddIn/KxArgNozzle/app/stand_ins.h"
#include "AddIn/KxArgNozzle/arrange/arrange_command.h"
#include "AddIn/KxArgNozzle/arrange/section_steps.h"
#include "AddIn/shared/frame_policy.h"

#include <iterator>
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
    std::vector<FrameCommand> rows = {
        {L"KX", L"KX_ARG_NOZZLE", kTransparent, &kxnozzle::ArgNozzleCommand, nullptr, 0, nullptr},
    };
    // KX_ARG_NOZZLELIST keeps its place, second.
    for (const FrameCommand& row : kxnozzle::StandInCommands())
        rows.push_back(row);
    const FrameCommand built[] = {
        {L"KX", L"ARRANGE_NOZZLE", kTransparent, &kxnozzle::ArrangeNozzleCommand, nullptr, 0,
         nullptr},
        {L"KX", L"SECTION_KIKIFORNOZZLE", kTransparent, &kxnozzle::SectionCommand, nullptr, 0,
         nullptr},
        {L"KX", L"REFLECT_PLANE_NOZZLE", kTransparent, &kxnozzle::ReflectPlaneCommand, nullptr, 0,
         nullptr},
        {L"KX", L"DELETE_SECTION_FIGURE", kTransparent, &kxnozzle::DeleteSectionFigureCommand,
         nullptr, 0, nullptr},
    };
    rows.insert(rows.end(), std::begin(built), std::end(built));
    return rows;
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
        .commandFile = kxnozzle::kStandInFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
