// Names read from product tables or drawing data that become part of a path. Such a name must
// never make the plug-in read outside the folder it is looked for in, so every one is checked
// before a path is formed.
#pragma once

#include <string_view>

namespace tarvo {

// Whether a name stays inside its folder: no "\", "/", ":" and no "..". An empty name passes
// (some paths leave a level empty); the callers that need a name refuse an empty one.
bool IsSafePathComponent(std::wstring_view component);

}  // namespace tarvo
