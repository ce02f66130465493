// KXCreateList.arx's record on the add-in frame: it loads with or without Tarvo.arx and has one
// command, KX_CREATELIST, in its own group, which the unload takes back.
#include "AddIn/KXCreateList/app/launcher_dialog.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr char kFile[] = "AddIn/KXCreateList/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXCREATELIST", L"KX_CREATELIST", kModal, &kxcreatelist::CreateListCommand, "", 0},
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KXCreateList.arx",
        .commands = kCommands,
        .commandFile = kFile,
    };
    return policy;
}

}  // namespace kxaddin
