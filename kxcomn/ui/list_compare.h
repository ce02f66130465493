// The comparison rules of the sortable list control: a column's cells compare as numbers, as
// dates (year/month/day) or as text, by the kind of the first cell; the header click cycle;
// and the shortening of a cell text that is wider than its column.
#pragma once

#include "kxcomn/export.h"

#include <functional>
#include <string>
#include <string_view>

namespace kxcomn {

// Digits and "+" anywhere, "-" only first in a text longer than one character; no decimal
// point. False for an empty text.
KXCOMN_API bool IsListNumber(std::wstring_view text);
// A date written year/month/day ("2026/2/5"), optionally followed by " h:mm" or " h:mm:ss".
KXCOMN_API bool IsListDate(std::wstring_view text);
// The date as days since 1899-12-30 with the time of day as fraction; false when no date.
KXCOMN_API bool ParseListDate(std::wstring_view text, double& days);

KXCOMN_API int ListNumberCompare(std::wstring_view a, std::wstring_view b);
KXCOMN_API int ListDateCompare(std::wstring_view a, std::wstring_view b);
KXCOMN_API int ListStringCompare(std::wstring_view a, std::wstring_view b);

// Two rows' cells of the sort column, trimmed: numbers or dates by the first cell's kind when
// both are filled, else text; descending swaps the cells.
KXCOMN_API int CompareListCells(std::wstring_view first, std::wstring_view second, bool ascending);

// The sort state after a click on a column header: a new column, or a descending one, becomes
// ascending; the ascending sorted column becomes descending. Clicks outside 0 <= column <
// columnCount change nothing.
struct ListSortState {
    int column = -1;
    bool ascending = true;
};
KXCOMN_API void ClickListHeader(ListSortState& state, int column, int columnCount);

// The text when it fits the width; else its longest beginning (at least one character) that
// fits with "..." appended. width measures a text.
KXCOMN_API std::wstring MakeListShortString(std::wstring_view text, int width,
                                 const std::function<int(std::wstring_view)>& measure);

}  // namespace kxcomn
