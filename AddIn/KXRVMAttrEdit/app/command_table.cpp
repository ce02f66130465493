// KXRVMAttrEdit.arx's record on the add-in frame: it loads with or without Tarvo.arx and registers
// its commands in table order, each standing in, with one line, until its body is built.
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 0x1;

constexpr char kFile[] = "AddIn/KXRVMAttrEdit/app/command_table.cpp";

constexpr char kOwner[] =
    "A user edits the attribute records of blocks with the attribute-pattern editor: its dialog, "
    "the pattern files and the item move dialog";

constexpr FrameCommand kCommands[] = {
    {L"KXRVM", L"_AttrEdit", kTransparent, nullptr, kOwner, 0, L"KXRVM_AttrEdit"},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXRVMAttrEdit.arx",
    .binding = MainBinding::None,
    .lookUp = MainLookUp::ByName,
    .keepsSettingsPath = false,
    .commands = kCommands,
    .commandFile = kFile,
    .removesRowsOneByOne = false,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
