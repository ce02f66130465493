// KxLinkFile.arx's record on the add-in frame: it loads with or without Tarvo.arx and registers
// its commands in table order; each stands in until its body is built (app/stand_ins.cpp).
#include "AddIn/KxLinkFile/app/stand_ins.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

const AddInPolicy& ThisAddInPolicy()
{
    // Built at the first call, in the load: the rows live in the stand-in file.
    static const AddInPolicy policy = {
        .moduleName = L"KxLinkFile.arx",
        .binding = MainBinding::OptionalAtExtras,
        .lookUp = MainLookUp::AttachHandle,
        .keepsSettingsPath = true,
        .commands = kxlinkfile::StandInCommands(),
        .commandFile = kxlinkfile::kStandInFile,
    };
    return policy;
}

}  // namespace kxaddin
