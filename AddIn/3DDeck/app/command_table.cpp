#include "AddIn/3DDeck/app/command_table.h"

#include "AddIn/3DDeck/app/deck_commands.h"

namespace deck {

namespace {

using host::CommandFlags;
// Flags 0x800001: transparent, and kept out of the host's command history.
constexpr CommandFlags kDeckInternal = CommandFlags::Transparent | CommandFlags::NoHistory;

constexpr DeckCommandRow kDeckCommands[] = {
    {L"KX_3DDECK", CommandFlags::Transparent, DeckCommand},
    {L"KX_3DDECK_DRAG", kDeckInternal, DeckDragCommand},
    {L"KX_3DDECK_GETELEV", kDeckInternal, DeckGetElevCommand},
};

}  // namespace

std::span<const DeckCommandRow> DeckCommandRows()
{
    return kDeckCommands;
}

bool RegisterDeckCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const DeckCommandRow& row : kDeckCommands)
        if (commands.Add(kStageGroup, row.name, row.name, row.flags, row.run) != host::Status::Ok)
            return false;
    return true;
}

void UnregisterDeckCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const DeckCommandRow& row : kDeckCommands)
        (void)commands.Remove(kStageGroup, row.name);
}

}  // namespace deck
