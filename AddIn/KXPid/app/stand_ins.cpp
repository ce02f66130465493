/*
 * Describes the four P&ID commands as table rows and one further routine as a part, and hands both
 * tables out as read-only spans.
 */
#include "AddIn/KXPid/app/stand_ins.h"

#include "AddIn/KXPid/app/pid_commands.h"
#include "AddIn/KXPid/app/pid_out_command.h"

namespace kxpid {

namespace {

constexpr unsigned kTransparent = 0x1;
constexpr host::CommandFlags kNoHistory = host::CommandFlags::NoHistory;

constexpr char kOwner[] =
    "A user places P&ID symbols and line symbols with their records and writes the P&ID "
    "attribute CSV file, with the pid example";

// Rows with a body carry an empty owner text; rows with a null body carry kOwner instead.
constexpr kxaddin::FrameCommand kCommands[] = {
    {L"KXPid", L"kx_Pid", kTransparent, &PidPalette_Command, "", 0, nullptr},
    {L"KXPid", L"kx_PidOut", kTransparent, &PidOut_Command, "", 0, nullptr},
    {L"KXPid", L"kx_PidInLSym", kTransparent, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
    {L"KXPid", L"kx_PidInPSym", kTransparent, nullptr, kOwner, 0, nullptr, nullptr, kNoHistory},
};

constexpr kxaddin::FrameStandIn kParts[] = {
    {"routine", "PidWriteAttributeCsv", "AddIn/KXPid/app/pid_out_command.cpp", kOwner},
};

}  // namespace

std::span<const kxaddin::FrameCommand> StandInCommands()
{
    // The span views a constant array with static storage, so it stays valid for as long as the
    // module is loaded.
    return kCommands;
}

std::span<const kxaddin::FrameStandIn> StandInParts()
{
    return kParts;
}

}  // namespace kxpid
