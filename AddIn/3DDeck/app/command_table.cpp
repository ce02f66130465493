/*
 * Keeps the commands in one constant table that listing, registering and removing share, so a
 * changed row reaches all three.
 */
#include "AddIn/3DDeck/app/command_table.h"

#include "AddIn/3DDeck/app/deck_commands.h"

namespace deck {

namespace {

using host::CommandFlags;
// Flags 0x800001: transparent, and kept out of the host's command history.
constexpr CommandFlags kDeckInternal = CommandFlags::Transparent | CommandFlags::NoHistory;

// The first row lacks the NoHistory flag that the other two carry.
constexpr DeckCommandRow kDeckCommands[] = {
    {kStageGroup, L"KX_3DDECK", CommandFlags::Transparent, DeckCommand},
    {kStageGroup, L"KX_3DDECK_DRAG", kDeckInternal, DeckDragCommand},
    {kStageGroup, L"KX_3DDECK_GETELEV", kDeckInternal, DeckGetElevCommand},
};

}  // namespace

std::span<const DeckCommandRow> DeckCommandRows()
{
    // The span stays valid because the table is static.
    return kDeckCommands;
}

bool RegisterDeckCommands()
{
    return kxaddin::AddCommandRows(kDeckCommands);
}

void UnregisterDeckCommands()
{
    kxaddin::RemoveCommandRows(kDeckCommands);
}

}  // namespace deck
