// The add-in's 22 commands in the group "KXCAL", registered in this order at load: the module's
// single registration point. Internal commands (sent by the add-in's own dialogs and commands)
// stay out of the command history. A command whose body is not in the add-in yet is a stand-in
// that names its owner.
#pragma once

#include "host/editor/command_stack.h"

#include <span>

namespace kxcal {

inline constexpr wchar_t kCommandGroup[] = L"KXCAL";

struct CommandRow {
    const wchar_t* name;  // global and local name
    host::CommandFlags flags;
    void (*run)();
    const char* owner;  // the work that fills a stand-in; null for a command with its body
    unsigned line;      // where the row stands in this file
};

std::span<const CommandRow> CommandRows();

// Adds every command; a name the host refuses is left out and the rest still added. The number
// added.
int RegisterCommands();
// Removes the group "KXCAL".
void UnregisterCommands();

}  // namespace kxcal
