// KXInterFace.arx's record on the add-in frame: it binds nothing of Tarvo.arx and registers its
// one command, the exchange menu, in a group of its own.
#include "AddIn/KXInterFace/app/exchange_menu.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 0x1;
constexpr char kFile[] = "AddIn/KXInterFace/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXInterFace", L"KX_INTERFACE", kTransparent, &kxinterface::KxInterface_Command, "", 0},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXInterFace.arx",
    .binding = MainBinding::None,
    .lookUp = MainLookUp::AttachHandle,
    .commands = kCommands,
    .commandFile = kFile,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
