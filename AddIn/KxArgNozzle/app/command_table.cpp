// KxArgNozzle.arx's record on the add-in frame: it loads with or without Tarvo.arx, reads its
// settings at the load when the main plug-in names its settings file, and registers its commands
// in table order; each stands in until its body is built (app/stand_ins.cpp).
#include "AddIn/KxArgNozzle/app/nozzle_settings.h"
#include "AddIn/KxArgNozzle/app/stand_ins.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr AddInHooks kHooks = {.load = &kxnozzle::ReadSettingsAtLoad,
                               .unload = &kxnozzle::ForgetSettings};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    // Built at the first call, in the load: the rows live in the stand-in file.
    static const AddInPolicy policy = {
        .moduleName = L"KxArgNozzle.arx",
        .binding = MainBinding::OptionalAtExtras,
        .lookUp = MainLookUp::AttachHandle,
        .keepsSettingsPath = true,
        .commands = kxnozzle::StandInCommands(),
        .commandFile = kxnozzle::kStandInFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
