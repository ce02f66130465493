// KXOinfo.arx's record on the add-in frame: it loads with or without Tarvo.arx (the version
// dialog looks the main plug-in up when it opens) and registers its one command into the group
// "KX", which it shares with other add-ins, so that its unload removes that command alone.
#include "AddIn/KXOinfo/app/version_dialog.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 0x1;
constexpr char kFile[] = "AddIn/KXOinfo/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KX", L"_KXO_VERSION", kTransparent, &kxoinfo::KxoVersion_Command, "", 0, L"KXO_VERSION"},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXOinfo.arx",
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
