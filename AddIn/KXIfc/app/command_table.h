// The nine commands of group KXIfc, registered in table order at load and removed at unload.
#pragma once

#include <string>
#include <vector>

namespace kxifc {

inline constexpr wchar_t kCommandGroup[] = L"KXIfc";

// The command names in table order.
std::vector<std::wstring> CommandNames();

bool RegisterIfcCommands();
void UnregisterIfcCommands();

}  // namespace kxifc
