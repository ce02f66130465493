// The work items of the attribute table (rows of 属性IDパラメータ.csv: field 2 the code, field 3
// the work-item text) and the category an item's S501 code asks the palette for.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kikino {

using TableRows = std::vector<std::vector<std::wstring>>;

enum class Category { Electrical, Mechanical };  // 電気, 機械

// Field 2 of the first row whose trimmed field 3 is the work-item text; none when no row is.
std::optional<std::wstring> WorkItemCode(const TableRows& rows, const std::wstring& workItem);

// Field 3 of the first row whose trimmed field 2 is the code; none when no row is.
std::optional<std::wstring> WorkItemOfCode(const TableRows& rows, const std::wstring& code);

// The category to switch to for a set S501 code read while current is shown: 機械 for a code
// beginning "A" or "P", 電気 for one beginning "E"; none when the palette stays as it is.
std::optional<Category> CategoryForCode(const std::wstring& code, Category current);

}  // namespace kikino
