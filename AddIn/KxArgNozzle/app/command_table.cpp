// KxArgNozzle.arx's record on the add-in frame: it loads with or without Tarvo.arx, reads its
// settings at the load when the main plug-in names its settings file, and registers its commands
// in table order: KX_ARG_NOZZLE, KX_ARG_NOZZLELIST, ARRANGE_NOZZLE and the section commands, those
// not built yet standing in (app/stand_ins.cpp).
#include "AddIn/KxArgNozzle/app/nozzle_palette.h"
#include "AddIn/KxArgNozzle/app/nozzle_settings.h"
#include "AddIn/KxArgNozzle/app/nozzle_work.h"
#include "AddIn/KxArgNozzle/app/stand_ins.h"
#include "AddIn/KxArgNozzle/arrange/arrange_command.h"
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
    std::vector<FrameCommand> rows = {
        {L"KX", L"KX_ARG_NOZZLE", kTransparent, &kxnozzle::ArgNozzleCommand, nullptr, 0, nullptr},
    };
    // ARRANGE_NOZZLE keeps its place after KX_ARG_NOZZLELIST.
    const auto standIns = kxnozzle::StandInCommands();
    rows.push_back(standIns.front());
    rows.push_back({L"KX", L"ARRANGE_NOZZLE", kTransparent, &kxnozzle::ArrangeNozzleCommand,
                    nullptr, 0, nullptr});
    for (std::size_t i = 1; i < standIns.size(); ++i)
        rows.push_back(standIns[i]);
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
