// A path a file dialog answered, as a full path: a relative one (a script's answer) is taken from
// the working folder, as a user's dialog gives full paths, so that a path kept from it (an
// attached reference, a remembered file) still names the file when the working folder changes.
#pragma once

#include <string>
#include <string_view>

namespace kxxref {

// Others (absolute, with a drive, empty) as given.
std::wstring ChosenFilePath(std::wstring_view path);

}  // namespace kxxref
