#include "AddIn/3DRungs/app/command_table.h"

#include "AddIn/3DRungs/app/rungs_commands.h"

namespace rungs {

namespace {

using host::CommandFlags;
// Flags 0x800001: transparent, and kept out of the host's command history.
constexpr CommandFlags kRungsInternal = CommandFlags::Transparent | CommandFlags::NoHistory;

// The main plug-in keeps its palettes open while "KX_3DRUNGS" runs (its list compares with case).
constexpr RungsCommandRow kRungsCommands[] = {
    {L"KX_3DRUNGS", CommandFlags::Transparent, RungsCommand},
    {L"KX_3DRUNGS_DRAG", kRungsInternal, RungsDragCommand},
    {L"KX_3DRUNGS_GETELEV", kRungsInternal, RungsGetElevCommand},
};

}  // namespace

std::span<const RungsCommandRow> RungsCommandRows()
{
    return kRungsCommands;
}

bool RegisterRungsCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const RungsCommandRow& row : kRungsCommands)
        if (commands.Add(kLadderGroup, row.name, row.name, row.flags, row.run) != host::Status::Ok)
            return false;
    return true;
}

void UnregisterRungsCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const RungsCommandRow& row : kRungsCommands)
        (void)commands.Remove(kLadderGroup, row.name);
}

}  // namespace rungs
