// The add-in's commands, group "kx3dview": one table, the module's single registration point. A
// command is listed together with its body; the command map comes first in table order, the
// modal commands registered one by one at the end of the load follow it.
#pragma once

#include "host/editor/command_stack.h"

#include <span>

namespace kx3d {

inline constexpr wchar_t kCommandGroup[] = L"kx3dview";

struct CommandRow {
    const wchar_t* name;  // global and local name
    host::CommandFlags flags;
    void (*run)();
    bool lateModal;  // registered after the main plug-in check, with the modal flag
};

std::span<const CommandRow> CommandRows();

// Registers the rows of the command map (late = false) or the late rows; false at the first that
// cannot be added.
bool RegisterCommands(bool late);
// Removes every row of the table, by group and global name.
void UnregisterCommands();

}  // namespace kx3d
