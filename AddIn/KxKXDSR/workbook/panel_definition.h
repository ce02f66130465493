// The definition of the control-panel workbook, "\Custom\制御盤一覧表.csv" below the system
// folder: the start row, the sheet and the columns that hold the list's values. Lines "key,value"
// (split at the first ","); "#" lines are comments.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>

namespace kxdsr {

struct PanelDefinition {
    std::wstring startRow;  // 取得開始行: the first sheet row taken (1 for the first row)
    std::wstring sheet;     // シート名
    host::StringList
        columns;  // 負荷記号, 負荷名称, 容量, 配線(仕様), 配管材, in their lines' order
};

// The definition from the file's text; a later line of a key replaces the start row or sheet,
// column keys append in order, other lines are ignored.
PanelDefinition ParsePanelDefinition(std::wstring_view text);

// Start row and sheet given and at least one column.
bool IsValid(const PanelDefinition& definition);

// The columns read: the list without a "*" entry, and whether one was there (the five-field
// mode, in which the fifth cell repeats the last value as the list has always shown it).
struct PanelColumns {
    host::StringList letters;
    bool fiveFields = false;
};
PanelColumns ColumnsToRead(const PanelDefinition& definition);

// The list row of one sheet row's values (one per column read, in order). Four-field mode:
// the first three values, then the rest joined without a separator; five-field mode: five cells,
// a missing one repeating the last value. Each value is one cell, whatever it holds.
host::StringList CellsOfRow(const host::StringList& values, bool fiveFields);

}  // namespace kxdsr
