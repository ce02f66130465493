// KXRVMAttrEdit.arx's record on the add-in frame: it loads with or without Tarvo.arx (the editor
// looks the main plug-in's settings file up each time it opens) and registers its one command.
#include "AddIn/KXRVMAttrEdit/app/attr_edit_command.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 0x1;
constexpr char kFile[] = "AddIn/KXRVMAttrEdit/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXRVM", L"_AttrEdit", kTransparent, &kxattredit::AttrEdit_Command, "", 0, L"KXRVM_AttrEdit"},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXRVMAttrEdit.arx",
    .binding = MainBinding::None,
    .lookUp = MainLookUp::ByName,
    .commands = kCommands,
    .commandFile = kFile,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
