// The add-in's eleven commands in the group "USERPARTSDLG": the module's single registration
// point. The module's KxStandInListing lists the stand-in commands, of which there are none.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace kxup {

inline constexpr wchar_t kCommandGroup[] = L"USERPARTSDLG";

struct CommandRow {
    const wchar_t* name;  // global and local name
    void (*run)();
};

// In registration order.
std::span<const CommandRow> CommandRows();

// Adds the eleven modal commands; false at the first that cannot be added (those added before
// stay until UnregisterCommands).
bool RegisterCommands();
// Removes the group, so that no command reaches an unloaded module.
void UnregisterCommands();

// One tab-separated line per stand-in command (kind, name, file:line, owner, "absent", "-"); none.
std::vector<std::string> StandInListing();

}  // namespace kxup
