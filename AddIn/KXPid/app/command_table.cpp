// KXPid.arx's record on the add-in frame: it loads with or without Tarvo.arx and registers
// its commands in table order; each stands in until its body is built (app/stand_ins.cpp). Its
// unload destroys the palette before the module goes and forgets the definitions and rows.
#include "AddIn/KXPid/app/pid_commands.h"
#include "AddIn/KXPid/app/stand_ins.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr AddInHooks kHooks = {.unload = &kxpid::UnloadPid};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    // Built at the first call, in the load: the rows live in the stand-in file.
    static const AddInPolicy policy = {
        .moduleName = L"KXPid.arx",
        .binding = MainBinding::None,
        .lookUp = MainLookUp::AttachHandle,
        .keepsSettingsPath = false,
        .commands = kxpid::StandInCommands(),
        .commandFile = kxpid::kStandInFile,
        .hooks = &kHooks,
        .standIns = kxpid::StandInParts(),
    };
    return policy;
}

}  // namespace kxaddin
