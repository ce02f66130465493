// The ladder plug-in's three commands in the group "LADDER", which the tower plug-in registers its
// own commands in too: the module's one registration point.
#pragma once

#include "AddIn/shared/command_rows.h"

#include <span>

namespace rungs {

inline constexpr wchar_t kLadderGroup[] = L"LADDER";

// A row: its group, its name, the host flags and the body (the add-ins' shared row).
using RungsCommandRow = kxaddin::CommandRow;

std::span<const RungsCommandRow> RungsCommandRows();
// Adds the three commands in table order; false at the first the host refuses.
bool RegisterRungsCommands();
// Removes each command of the table by group and name; the group's other commands stay.
void UnregisterRungsCommands();

}  // namespace rungs
