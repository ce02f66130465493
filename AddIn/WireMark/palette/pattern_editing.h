// The pattern palette's edits of the pattern list, apart from its window: rows inserted, deleted
// and moved, patterns added and deleted, and where a row stands on the ten-row pages.
#pragma once

#include "AddIn/WireMark/patterns/pattern_list.h"

#include <string>

namespace wiremark {

inline constexpr int kRowsPerPage = 10;
inline constexpr int kPageCount = kPatternRowCount / kRowsPerPage;
inline constexpr int kMaxPatterns = 100;

constexpr int PageOfRow(int row)
{
    return row / kRowsPerPage;
}
constexpr int PlaceOfRow(int row)
{
    return row % kRowsPerPage;
}

// Why an edit was refused, with the palette's message for it.
enum class EditRefusal {
    None,
    RowsFull,       // これ以上挿入出来ません。
    NoRowSelected,  // 項目が選択されていません。
    PatternsFull,   // これ以上登録できません。
    NameTaken,      // 入力したパターン名は既に存在します。
    LastPattern,    // 最後のパターンは削除出来ません。
};
const wchar_t* RefusalMessage(EditRefusal refusal);

// An empty row at row (0 to 99): the rows from it to the last non-empty one move one place down.
// Refused when row 100 is not empty (a linetype alone counts) or no row is given (-1).
EditRefusal InsertRow(WiringPattern& pattern, int row);
// Every row after row moves one place up; row 100 becomes empty.
EditRefusal DeleteRow(WiringPattern& pattern, int row);
// Swaps row with the one above (step -1) or below (step 1); the row's new position, or -1 when it
// cannot move (no row, first row up, last row down).
int MoveRow(WiringPattern& pattern, int row, int step);

// A new pattern (empty rows, height 2.5, scale 1.0) appended and made current; refused at 100
// patterns and for a name a pattern has, ignoring case.
EditRefusal AddPattern(PatternList& list, const std::wstring& name);
// Removes the pattern at index; the one before it becomes current (the one after it when the first
// went). Refused for the only pattern; nothing for an index out of range.
EditRefusal DeletePattern(PatternList& list, int index);

}  // namespace wiremark
