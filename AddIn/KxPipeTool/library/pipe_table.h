// The 3D view's pipe table: one line "直管/chokkan_01.kxx||SBNM|<use>" per pipe use, so that
// pipes drawn with a use get a 3D model. Kept in step when a use is added, renamed or deleted;
// each new line is handed to the 3D view when it is loaded. The file keeps its own encoding
// and line ends (the suite's table is UTF-8).
#pragma once

#include "host/base/text.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kxpipetool {

// The standard line of a use.
std::wstring PipeTableLine(std::wstring_view useName);

enum class TableChange { Add = 0, Rename = 1, Delete = 2 };

// Receives each line written for a use, without its line end.
using NewLineSink = std::function<void(std::wstring_view line)>;

// Add: appends the line of newName unless a line names it (field 4). Rename: when another row
// (otherNames: every row of the list but the edited one) still uses oldName, adds newName's
// line and keeps the old one; when one uses newName, changes nothing; otherwise replaces every
// line of oldName in place by newName's line. Delete: removes oldName's lines unless another
// row uses it. 0 when done or nothing was to do; -1 when the table cannot be taken for update;
// -3 when it cannot be written, the old table then left whole.
int UpdatePipeTable(const std::filesystem::path& table, TableChange change,
                    std::wstring_view newName, std::wstring_view oldName,
                    const host::StringList& otherNames, const NewLineSink& notify);

}  // namespace kxpipetool
