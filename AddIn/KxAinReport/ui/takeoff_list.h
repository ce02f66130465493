// The take-off list as the take-off dialog shows it: the titles its seven filter combo boxes
// offer, the rows (with subtotals) of the items the filters pass, and the sort by a column.
// Pure functions of the item tree; the dialog puts their results into its controls.
#pragma once

#include "AddIn/KxAinReport/takeoff/takeoff_records.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kxreport {

// The filter combo boxes in the order of the filter texts: 211, 213, 214, 215, 216, 217, 218.
inline constexpr int kFilterCount = 7;
inline constexpr int kListColumns = 11;
using FilterTexts = std::array<std::wstring, kFilterCount>;

struct TakeOffListRow {
    std::array<std::wstring, kListColumns> cells{};
    std::wstring handle;  // the element's whole handle in decimal; empty for a subtotal row
    std::wstring number;  // the text of column 0; empty for a subtotal row
};

// The whole handle of the item's element as the item handle list writes it.
std::wstring ItemHandleText(const TakeOffItem& item);
// A length in millimetres as the list shows it in metres: floor((|mm| / 1000 + 0.0099) x 100)
// / 100, "%.2lf".
std::wstring MetresText(double millimetres);

// The items the combo boxes offer. callLevel 0 fills all seven; 1 to 6 are sent by the combo
// boxes 211 to 217 and fill only those below the sender, walking the nodes of the sender's tree
// level that carry its selection (every node with allText). Each list holds every title (item
// name for the last) once, in the order the walk meets it; lists at or above the sender are left
// empty, as their combo boxes keep their items.
std::array<std::vector<std::wstring>, kFilterCount> CollectFilterTitles(
    const TakeOffGroup* root, int callLevel, const FilterTexts& selections,
    const std::wstring& allText);

// The number a route-end symbol already has in the rows built so far (0: none, it takes the
// next running number).
using KeptNumber = std::function<int(const TakeOffItem&, const std::vector<TakeOffListRow>&)>;

// The rows of the items that pass the filters (allText or an empty text: that level unfiltered),
// each run of equal items followed by its subtotal row.
std::vector<TakeOffListRow> BuildTakeOffRows(const TakeOffGroup* root, const FilterTexts& filters,
                                             const std::wstring& allText,
                                             const KeptNumber& keptNumber);

// Sorts the rows by the column's text in code-unit order, descending for direction -1 (rows
// keep their handle and number).
void SortTakeOffRows(std::vector<TakeOffListRow>& rows, int column, int direction);

}  // namespace kxreport
