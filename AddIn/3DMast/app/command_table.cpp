/*
 * Keeps the commands in one table and hands that same table to the listing, the registration and
 * the removal, so the three cannot drift apart. The two helper commands share kInternal, which
 * adds NoHistory to the Transparent flag that KX_3DMast carries alone.
 */
#include "AddIn/3DMast/app/command_table.h"

#include "AddIn/3DMast/app/mast_commands.h"

namespace mast {

namespace {

using host::CommandFlags;
// Flags 0x800001: transparent, and kept out of the host's command history.
constexpr CommandFlags kInternal = CommandFlags::Transparent | CommandFlags::NoHistory;

constexpr MastCommandRow kMastCommands[] = {
    {kLadderGroup, L"KX_3DMast", CommandFlags::Transparent, MastCommand},
    {kLadderGroup, L"KX_3DMast_DRAG", kInternal, MastDragCommand},
    {kLadderGroup, L"KX_3DMast_GETELEV", kInternal, MastGetElevCommand},
};

}  // namespace

std::span<const MastCommandRow> MastCommandRows()
{
    return kMastCommands;
}

bool RegisterMastCommands()
{
    return kxaddin::AddCommandRows(kMastCommands);
}

void UnregisterMastCommands()
{
    kxaddin::RemoveCommandRows(kMastCommands);
}

}  // namespace mast
