// KXJWTrans.arx's record on the add-in frame: it loads with or without Tarvo.arx and registers
// its commands in table order (app/stand_ins.cpp).
#include "AddIn/KXJWTrans/app/centre_command.h"
#include "AddIn/KXJWTrans/app/stand_ins.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

// The centre's window goes with the module.
const AddInHooks kHooks = {.unload = &kxjwtrans::FreeCentre};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    // Built at the first call, in the load: the rows live in the stand-in file.
    static const AddInPolicy policy = {
        .moduleName = L"KXJWTrans.arx",
        .binding = MainBinding::None,
        .lookUp = MainLookUp::ByName,
        .keepsSettingsPath = false,
        .commands = kxjwtrans::StandInCommands(),
        .commandFile = kxjwtrans::kStandInFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
