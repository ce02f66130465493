// What the customer build's commands read from the pattern editor's current sheet: the ticked
// rows, one row's nine texts, the list rows, the row for a set of panel names, and the
// system-number search that makes the result sheet.
#pragma once

#include "AddIn/OWireBundle/editor/pattern_sheet.h"
#include "AddIn/WireBundle/common/files/data_lists.h"

#include "host/base/text.h"

#include <optional>
#include <string>
#include <vector>

namespace owirebundle {

// Indices of the non-empty ticked rows, in row order.
std::vector<int> CheckedRows(const PatternSheet& sheet);

// The nine texts of a row: work category code (from the work item name, the sheet's type
// first), system number, panel or load name, wire size, indoor, outdoor and underground conduit
// size, "○" when on a rack, remark. None for a row outside 0-99.
std::optional<host::StringList> RowFields(const PatternSheet& sheet, int row,
                                          const wirebundle::WorkItems& trunkItems,
                                          const wirebundle::WorkItems& generalItems);

// The same nine texts, the work item name as written, for every row above the first empty one.
std::vector<host::StringList> ListRows(const PatternSheet& sheet);

// The first row above the first empty one whose panel or load name, split at "," into trimmed
// parts, holds exactly the given names (ignoring case, in any order); its index only when that
// row is ticked, otherwise none.
std::optional<int> FindRowByPanelNames(const PatternSheet& sheet, const std::wstring& names);

// The rows above the first empty one whose system number contains the trimmed text, both in
// upper case, copied in order with their ticks clear into a sheet named "系統番号検索" of the
// same type and conduit place; none when the text is empty or nothing matches.
std::optional<PatternSheet> SearchSystemNumber(const PatternSheet& sheet, const std::wstring& text);

}  // namespace owirebundle
