// The add-in's commands, group "KXDrag3D": one table, the module's single registration point. A
// command is listed together with its body; the display, move, re-make and join commands join
// the table with theirs.
#pragma once

#include "host/editor/command_stack.h"

#include <span>

namespace kxdrag3d {

inline constexpr wchar_t kCommandGroup[] = L"KXDrag3D";

struct CommandRow {
    const wchar_t* globalName;  // typed with a leading underscore ("_kx_Elev") it runs by this
    const wchar_t* localName;
    host::CommandFlags flags;
    void (*run)();
};

std::span<const CommandRow> CommandRows();

// Registers every row; false at the first that cannot be added.
bool RegisterCommands();
// Removes the group.
void UnregisterCommands();

}  // namespace kxdrag3d
