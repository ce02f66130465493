// The tower plug-in's three commands in the group "LADDER": the module's one registration point.
#pragma once

#include "AddIn/shared/command_rows.h"

#include <span>

namespace mast {

inline constexpr wchar_t kLadderGroup[] = L"LADDER";

// A row: its group, its name, the host flags and the body (the add-ins' shared row).
using MastCommandRow = kxaddin::CommandRow;

std::span<const MastCommandRow> MastCommandRows();
// Adds the three commands in table order; false at the first the host refuses.
bool RegisterMastCommands();
// Removes each command of the table by group and name.
void UnregisterMastCommands();

}  // namespace mast
