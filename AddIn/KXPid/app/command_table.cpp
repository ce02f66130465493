// KXPid.arx's record on the add-in frame: it loads with or without Tarvo.arx and registers its
// four commands in group KXPid; each command has its body. Its unload destroys the palette before
// the module goes and forgets the definitions and rows.
#include "AddIn/KXPid/app/line_symbol_command.h"
#include "AddIn/KXPid/app/pid_commands.h"
#include "AddIn/KXPid/app/pid_out_command.h"
#include "AddIn/KXPid/app/placement_drag.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 0x1;
constexpr host::CommandFlags kNoHistory = host::CommandFlags::NoHistory;
constexpr wchar_t kGroup[] = L"KXPid";

constexpr FrameCommand kCommands[] = {
    {kGroup, L"kx_Pid", kTransparent, &kxpid::PidPalette_Command, "", 0, nullptr},
    {kGroup, L"kx_PidOut", kTransparent, &kxpid::PidOut_Command, "", 0, nullptr},
    {kGroup, L"kx_PidInLSym", kTransparent, &kxpid::PidInLSym_Command, "", 0, nullptr, nullptr,
     kNoHistory},
    {kGroup, L"kx_PidInPSym", kTransparent, &kxpid::PidInPSym_Command, "", 0, nullptr, nullptr,
     kNoHistory},
};

constexpr AddInHooks kHooks = {.unload = &kxpid::UnloadPid};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXPid.arx",
    .binding = MainBinding::None,
    .lookUp = MainLookUp::AttachHandle,
    .keepsSettingsPath = false,
    .commands = kCommands,
    .commandFile = "AddIn/KXPid/app/command_table.cpp",
    .hooks = &kHooks,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
