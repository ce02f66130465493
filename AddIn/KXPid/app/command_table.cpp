// KXPid.arx's record on the add-in frame: it loads with or without Tarvo.arx and registers
// its commands in table order, each standing in, with one line, until its body is built.
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 0x1;
constexpr host::CommandFlags kNoHistory = host::CommandFlags::NoHistory;
constexpr char kFile[] = "AddIn/KXPid/app/command_table.cpp";

constexpr char kOwner[] =
    "A user draws a P&ID from the P&ID palette: its definition files, the equipment list read from "
    "a workbook, symbol placement and the attribute CSV file";

constexpr FrameCommand kCommands[] = {
    {L"KXPid", L"kx_Pid", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KXPid", L"kx_PidOut", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KXPid", L"kx_PidInLSym", kTransparent, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
    {L"KXPid", L"kx_PidInPSym", kTransparent, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXPid.arx",
    .binding = MainBinding::None,
    .lookUp = MainLookUp::AttachHandle,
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
