// The pattern editor's row operations on a sheet: insert, delete, move, close the gaps, tick
// all or none, and take rows handed over by the import dialog. Rows are indexed 0-99; each
// operation returns the notice the editor shows, if any. The editor stores its page before and
// shows it after; marking the pattern changed is the editor's (a search result never is).
#pragma once

#include "AddIn/OWireBundle/editor/pattern_sheet.h"

#include "host/base/text.h"

#include <string>
#include <vector>

namespace owirebundle {

enum class RowNotice {
    None,
    Full,         // the last row is taken
    NoPosition,   // no row cursor for an insert or import
    NoSelection,  // no row cursor for a delete
    Compacted,    // empty rows were closed up
};

// The information text of a notice; empty for None.
const wchar_t* RowNoticeText(RowNotice notice);

// Shifts rows from row down by one (all fields, check flag included) and empties row; Full
// with nothing changed when the last row is not empty. A row outside 0-99 changes nothing.
[[nodiscard]] RowNotice InsertRow(PatternSheet& sheet, int row);
// Removes row, moves the rows below up by one, empties the last row. False outside 0-99.
bool DeleteRow(PatternSheet& sheet, int row);
// Swaps row with the row above (up) or below; false when the target is outside 0-99.
bool MoveRow(PatternSheet& sheet, int row, bool up);
// Moves every non-empty row up over the empty rows before it, keeping the order; Compacted
// when at least one row moved.
[[nodiscard]] RowNotice CompactRows(PatternSheet& sheet);
// Compacts, then ticks every row before the first empty row; the compaction's notice.
[[nodiscard]] RowNotice CheckAllRows(PatternSheet& sheet);
void ClearAllChecks(PatternSheet& sheet);

// Inserts the handed rows (work item, system number, panel or load name, wire size, indoor and
// outdoor conduit size, rack mark "○", remark) at consecutive rows from row, check flags clear;
// stops with Full when the last row is taken. inserted, when given, counts the rows taken.
[[nodiscard]] RowNotice ImportRows(PatternSheet& sheet, int row,
                                   const std::vector<host::StringList>& handed,
                                   int* inserted = nullptr);

// The page (0-9) and the grid row (0-9) that show a row.
inline int PageOfRow(int row) { return row / kPageRows; }
inline int GridRowOf(int row) { return row % kPageRows; }

}  // namespace owirebundle
