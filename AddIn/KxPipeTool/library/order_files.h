// The order files of the pipe-use library: "配管.odr" in the pipe route folder orders the
// categories, "<category>\<category>.odr" the uses of each category. One line per entry,
// "name|position", positions 1, 2, 3 ... in file order; leading "#" comment lines are kept
// when a file is rewritten.
#pragma once

#include "host/base/text.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kxpipetool {

// The names of one level: those of folder\<baseName>.odr when it names at least one, else the
// sub-folders of folder in listing order (each without anything from its last dot on).
host::StringList ListNames(const std::filesystem::path& folder, std::wstring_view baseName);

// The names of one order file placed by their positions (a gap stays an empty name; a line
// whose position is not a number from 1 goes after the others); empty when it cannot be read.
host::StringList ReadOrderFile(const std::filesystem::path& path);

enum class OrderChange { Add = 0, Rename = 1, Remove = 2 };

// Adds newName, renames every oldName entry to newName, or removes the first oldName entry of
// the category order file (empty category) or of that category's use order file, renumbering
// the rest. 0 on success; -1 when the file cannot be read (nothing is created); -3 when it
// cannot be written again, the old file then left whole.
int UpdateOrderFile(const std::filesystem::path& routeFolder, OrderChange change,
                    std::wstring_view category, std::wstring_view newName,
                    std::wstring_view oldName);

// One row of the dialog's list: a category and one of its uses.
using UseRow = std::pair<std::wstring, std::wstring>;

// Rewrites the category order file and every use order file from rows in display order:
// categories in the order they first appear, the uses of each in the order they appear
// anywhere. 0, or -1 when the category order file cannot be written (nothing written).
int WriteAllOrderFiles(const std::filesystem::path& routeFolder, const std::vector<UseRow>& rows);

// The category order file and a category's use order file.
std::filesystem::path CategoryOrderPath(const std::filesystem::path& routeFolder);
std::filesystem::path UseOrderPath(const std::filesystem::path& routeFolder,
                                   std::wstring_view category);

}  // namespace kxpipetool
