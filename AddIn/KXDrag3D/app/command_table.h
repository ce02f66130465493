// The add-in's commands, group "KXDrag3D": one table, the module's single registration point. A
// command is listed together with its body; the display, move, re-make and join commands join
// the table with theirs.
#pragma once

#include "AddIn/shared/command_rows.h"

#include <span>

namespace kxdrag3d {

inline constexpr wchar_t kCommandGroup[] = L"KXDrag3D";

// The frame's row; a command typed with a leading underscore ("_kx_Elev") runs by its global name.
using CommandRow = kxaddin::CommandRow;

std::span<const CommandRow> CommandRows();

}  // namespace kxdrag3d
