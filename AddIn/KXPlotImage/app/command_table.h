// The add-in's commands, group "KXPLOTIMAGE": one table, the module's single registration point,
// each row with its global and local name, flags and body.
#pragma once

#include "host/editor/command_stack.h"

#include <span>

namespace kxplot {

inline constexpr wchar_t kCommandGroup[] = L"KXPLOTIMAGE";

struct CommandRow {
    const wchar_t* globalName;
    const wchar_t* localName;
    host::CommandFlags flags;
    void (*run)();
};

std::span<const CommandRow> CommandRows();

// Registers every row; false at the first that cannot be added.
bool RegisterCommands();
// Removes every row of the table, by group and global name.
void UnregisterCommands();

}  // namespace kxplot
