// The saved load list of a project: the file "<project>.pr1" in the project store folder, one
// line per list row with its four cells joined by "|", in the system's ANSI code page (CP932).
#pragma once

#include "host/base/text.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxdsr {

// The file of the project in the store folder. nullopt when either is empty, or when the project
// text could name anything but a file of that folder: a folder separator, "..", a character no
// file name can hold (< > : " | ? * or a control character).
std::optional<std::filesystem::path> SavedListPath(const std::wstring& storeFolder,
                                                   const std::wstring& project);

// The four cells of a saved line: each the text before the first "|" of what remains, or, when
// no "|" is left, all that remains (which then fills every further cell).
host::StringList SplitSavedLine(std::wstring_view line);

// The file's text: each row's cells joined by "|", each line ended by CR LF.
std::wstring SavedListText(const std::vector<host::StringList>& rows);

}  // namespace kxdsr
