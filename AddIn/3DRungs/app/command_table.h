// The ladder plug-in's three commands in the group "LADDER", which the tower plug-in registers its
// own commands in too: the module's one registration point.
#pragma once

#include "host/editor/command_stack.h"

#include <span>

namespace rungs {

inline constexpr wchar_t kLadderGroup[] = L"LADDER";

struct RungsCommandRow {
    const wchar_t* name;  // global and local name
    host::CommandFlags flags;
    void (*run)();
};

std::span<const RungsCommandRow> RungsCommandRows();
// Adds the three commands in table order; false at the first the host refuses.
bool RegisterRungsCommands();
// Removes each command of the table by group and name; the group's other commands stay.
void UnregisterRungsCommands();

}  // namespace rungs
