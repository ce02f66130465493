// The stage plug-in's three commands in the group "STAGE": the module's one registration point.
#pragma once

#include "AddIn/shared/command_rows.h"

#include <span>

namespace deck {

inline constexpr wchar_t kStageGroup[] = L"STAGE";

// A row: its group, its name, the host flags and the body (the add-ins' shared row).
using DeckCommandRow = kxaddin::CommandRow;

std::span<const DeckCommandRow> DeckCommandRows();
// Adds the three commands in table order; false at the first the host refuses.
bool RegisterDeckCommands();
// Removes each command of the table by group and name.
void UnregisterDeckCommands();

}  // namespace deck
