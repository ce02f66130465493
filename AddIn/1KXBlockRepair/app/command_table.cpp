// 1KXBlockRepair.arx's record on the add-in frame: it binds nothing of Tarvo.arx and registers
// its one command into the group "KX", which it shares with other add-ins, so that its unload
// removes that command alone.
#include "AddIn/1KXBlockRepair/app/block_repair.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr char kFile[] = "AddIn/1KXBlockRepair/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KX", L"KXREPAIR", kModal, &kxblockrepair::KxRepair_Command, "", 0},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"1KXBlockRepair.arx",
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
