// Names within the add-in's paths, which are Windows-style text with "\" between names (the host
// takes "/" as one too).
#pragma once

#include <string>
#include <string_view>

namespace kxup {

// The name cut at its last "." (unchanged without one).
std::wstring StripExtension(std::wstring_view name);
// What follows the last backslash (or "/"); the whole text without one.
std::wstring StripFolder(std::wstring_view path);

}  // namespace kxup
