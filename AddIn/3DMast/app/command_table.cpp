#include "AddIn/3DMast/app/command_table.h"

#include "AddIn/3DMast/app/mast_commands.h"

namespace mast {

namespace {

using host::CommandFlags;
// Flags 0x800001: transparent, and kept out of the host's command history.
constexpr CommandFlags kInternal = CommandFlags::Transparent | CommandFlags::NoHistory;

constexpr MastCommandRow kMastCommands[] = {
    {L"KX_3DMast", CommandFlags::Transparent, MastCommand},
    {L"KX_3DMast_DRAG", kInternal, MastDragCommand},
    {L"KX_3DMast_GETELEV", kInternal, MastGetElevCommand},
};

}  // namespace

std::span<const MastCommandRow> MastCommandRows()
{
    return kMastCommands;
}

bool RegisterMastCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const MastCommandRow& row : kMastCommands)
        if (commands.Add(kLadderGroup, row.name, row.name, row.flags, row.run) != host::Status::Ok)
            return false;
    return true;
}

void UnregisterMastCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const MastCommandRow& row : kMastCommands)
        (void)commands.Remove(kLadderGroup, row.name);
}

}  // namespace mast
