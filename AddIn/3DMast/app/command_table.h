// The tower plug-in's three commands in the group "LADDER": the module's one registration point.
#pragma once

#include "host/editor/command_stack.h"

#include <span>

namespace mast {

inline constexpr wchar_t kLadderGroup[] = L"LADDER";

struct MastCommandRow {
    const wchar_t* name;  // global and local name
    host::CommandFlags flags;
    void (*run)();
};

std::span<const MastCommandRow> MastCommandRows();
// Adds the three commands in table order; false at the first the host refuses.
bool RegisterMastCommands();
// Removes each command of the table by group and name.
void UnregisterMastCommands();

}  // namespace mast
