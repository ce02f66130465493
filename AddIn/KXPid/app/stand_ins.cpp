#include "AddIn/KXPid/app/stand_ins.h"

#include "AddIn/KXPid/app/pid_commands.h"

namespace kxpid {

namespace {

constexpr unsigned kTransparent = 0x1;
constexpr host::CommandFlags kNoHistory = host::CommandFlags::NoHistory;

constexpr char kOwner[] =
    "A user draws a P&ID from the P&ID palette: its definition files, the equipment list read from "
    "a workbook, symbol placement and the attribute CSV file";

constexpr kxaddin::FrameCommand kCommands[] = {
    {L"KXPid", L"kx_Pid", kTransparent, &PidPalette_Command, "", 0, nullptr},
    {L"KXPid", L"kx_PidOut", kTransparent, nullptr, kOwner, 0, nullptr},
    {L"KXPid", L"kx_PidInLSym", kTransparent, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
    {L"KXPid", L"kx_PidInPSym", kTransparent, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
};

}  // namespace

std::span<const kxaddin::FrameCommand> StandInCommands()
{
    return kCommands;
}

}  // namespace kxpid
