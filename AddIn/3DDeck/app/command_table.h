// The stage plug-in's three commands in the group "STAGE": the module's one registration point.
#pragma once

#include "host/editor/command_stack.h"

#include <span>

namespace deck {

inline constexpr wchar_t kStageGroup[] = L"STAGE";

struct DeckCommandRow {
    const wchar_t* name;  // global and local name
    host::CommandFlags flags;
    void (*run)();
};

std::span<const DeckCommandRow> DeckCommandRows();
// Adds the three commands in table order; false at the first the host refuses.
bool RegisterDeckCommands();
// Removes each command of the table by group and name.
void UnregisterDeckCommands();

}  // namespace deck
