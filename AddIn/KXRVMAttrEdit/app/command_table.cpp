// KXRVMAttrEdit.arx's record on the add-in frame: it loads with or without Tarvo.arx and registers
// its commands in table order; each stands in until its body is built (app/stand_ins.cpp).
#include "AddIn/KXRVMAttrEdit/app/stand_ins.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

const AddInPolicy& ThisAddInPolicy()
{
    // Built at the first call, in the load: the rows live in the stand-in file.
    static const AddInPolicy policy = {
        .moduleName = L"KXRVMAttrEdit.arx",
        .binding = MainBinding::None,
        .lookUp = MainLookUp::ByName,
        .keepsSettingsPath = false,
        .commands = kxattredit::StandInCommands(),
        .commandFile = kxattredit::kStandInFile,
    };
    return policy;
}

}  // namespace kxaddin
