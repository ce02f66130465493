// The add-in's 22 commands in the group "KXCAL", registered in this order at load: the module's
// single registration point. Internal commands (sent by the add-in's own dialogs and commands)
// stay out of the command history. A command whose body is not in the add-in yet is a stand-in
// that names its owner.
#pragma once

#include "AddIn/shared/command_rows.h"

#include <span>

namespace kxcal {

inline constexpr wchar_t kCommandGroup[] = L"KXCAL";

// The frame's row: group, name, flags, body, and for a stand-in its owner and line in this file.
using CommandRow = kxaddin::CommandRow;

std::span<const CommandRow> CommandRows();

// Adds every command; a name the host refuses is left out and the rest still added. The number
// added.
int RegisterCommands();
// Removes the add-in's commands from the group "KXCAL".
void UnregisterCommands();

}  // namespace kxcal
