// KX_SWTool.arx's record on the add-in frame: three modal commands in the group KX_SWTool; the
// module loads without Tarvo.arx (each call of it is then skipped) and drops its dialog at the
// unload.
#include "AddIn/KX_SWTool/export/interface_csv.h"
#include "AddIn/KX_SWTool/range/set_attr_entities.h"
#include "AddIn/KX_SWTool/ui/set_attr_command.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr char kFile[] = "AddIn/KX_SWTool/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KX_SWTool", L"SW_OUTCSV", kModal, &kxswtool::OutCsv_Command, "", 0},
    {L"KX_SWTool", L"SW_SETATTR", kModal, &kxswtool::SetAttr_Command, "", 0},
    {L"KX_SWTool", L"SW_SETATTRENT", kModal, &kxswtool::SetAttrEnt_Command, "", 0},
};

const AddInHooks kHooks = {.unload = &kxswtool::DropSetAttrDialog};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KX_SWTool.arx",
        .binding = MainBinding::None,
        .lookUp = MainLookUp::ByName,
        .commands = kCommands,
        .commandFile = kFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
