// The names a user types for a category or a pipe use become folder and file names of the
// library, so a name that would leave its folder or that the file system cannot hold is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kxpipetool {

// The message refusing name, or nullopt when it can be a folder name: empty; holding "\", "/",
// ":", "|" (the order files' separator), "..", or a control character; or ending with a dot
// or a blank.
std::optional<std::wstring> RefuseEntryName(std::wstring_view name);

}  // namespace kxpipetool
