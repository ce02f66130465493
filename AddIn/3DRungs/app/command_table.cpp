#include "AddIn/3DRungs/app/command_table.h"

#include "AddIn/3DRungs/app/rungs_commands.h"

namespace rungs {

namespace {

using host::CommandFlags;
// Flags 0x800001: transparent, and kept out of the host's command history.
constexpr CommandFlags kRungsInternal = CommandFlags::Transparent | CommandFlags::NoHistory;

// The main plug-in keeps its palettes open while "KX_3DRUNGS" runs (its list compares with case).
constexpr RungsCommandRow kRungsCommands[] = {
    {kLadderGroup, L"KX_3DRUNGS", CommandFlags::Transparent, RungsCommand},
    {kLadderGroup, L"KX_3DRUNGS_DRAG", kRungsInternal, RungsDragCommand},
    {kLadderGroup, L"KX_3DRUNGS_GETELEV", kRungsInternal, RungsGetElevCommand},
};

}  // namespace

std::span<const RungsCommandRow> RungsCommandRows()
{
    return kRungsCommands;
}

bool RegisterRungsCommands()
{
    return kxaddin::AddCommandRows(kRungsCommands);
}

void UnregisterRungsCommands()
{
    kxaddin::RemoveCommandRows(kRungsCommands);
}

}  // namespace rungs
