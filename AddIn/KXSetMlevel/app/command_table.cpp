// KXSetMlevel.arx's record on the add-in frame: it loads with or without Tarvo.arx; its
// commands in registration order, each standing in until its body is built.
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr char kFile[] = "AddIn/KXSetMlevel/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"TESSAL", L"KX_SET_MLEVEL", kModal, nullptr, "Pit depth study command and dialog", 0},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXSetMlevel.arx",
    .binding = MainBinding::None,
    .lookUp = MainLookUp::ByName,
    .keepsSettingsPath = false,
    .languageModule = false,
    .commands = kCommands,
    .menu = nullptr,
    .commandFile = kFile,
    .texts = {},
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
