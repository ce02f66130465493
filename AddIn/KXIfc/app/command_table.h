// The nine commands of group KXIfc, registered in table order at load and removed at unload.
// Commands whose work is not in the add-in yet are stand-ins naming their owner; the module's
// KxStandInListing lists them.
#pragma once

#include <string>
#include <vector>

namespace kxifc {

inline constexpr wchar_t kCommandGroup[] = L"KXIfc";

// The command names in table order.
std::vector<std::wstring> CommandNames();

bool RegisterIfcCommands();
void UnregisterIfcCommands();

// One tab-separated line per stand-in command: kind, name, file:line, owner, "absent", "-".
std::vector<std::string> StandInListing();

}  // namespace kxifc
