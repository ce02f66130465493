// The customer build's data lists below "<system folder>\複数配線\": work items per pattern type
// (code|name), system numbers and panel or load names (every field an entry) and conduit sizes
// per type (material|size), read as the suite's "|" tables ("#" comments, "END" ends).
#pragma once

#include "host/base/text.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wirebundle {

// Work items as two parallel lists.
struct WorkItems {
    host::StringList codes, names;
};

// Rows of at least two fields: field 1 the code, field 2 the name.
WorkItems ReadWorkItems(const std::filesystem::path& file);
// Every non-empty field of every row, in order.
host::StringList ReadEntries(const std::filesystem::path& file);
// The entry of one conduit-size row: "(VE16)" for VE|16, "(25)" for -|25 or a single 25; none
// when the size is "-".
std::optional<std::wstring> ConduitSizeEntry(const host::StringList& fields);
host::StringList ReadConduitSizes(const std::filesystem::path& file);

// The code of a work item's name: sought among the type's names, then the other type's, a match
// in the second replacing one in the first; empty when none.
std::wstring WorkCodeOfName(const std::wstring& name, bool trunk, const WorkItems& trunkItems,
                            const WorkItems& generalItems);
// The name of a code: among the trunk codes, then the general ones, a later match winning;
// "不明" when none.
std::wstring WorkNameOfCode(const std::wstring& code, const WorkItems& trunkItems,
                            const WorkItems& generalItems);

}  // namespace wirebundle
