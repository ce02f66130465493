// What the parts preview lists: for each part of the chosen room use its symbol drawing and its
// table, the rows that have a drawing, the view direction naming the drawings, the unit rate of a
// chosen row and what a double click on it does.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <vector>

namespace gentani {

// The view-direction menu: commands 32779 to 32788 by position, separators at 2, 5 and 8.
inline constexpr int kFirstViewCommand = 32779;
inline constexpr int kLastViewCommand = 32788;

// "-NN" of the view name's place (from 1) among 平面 底面 右側面 左側面 正面 背面 その他,
// ignoring case; nullopt for any other name.
std::optional<std::wstring> ViewSuffix(const std::wstring& viewName);
// The view name at a menu position; empty for a separator or a position outside the menu.
std::wstring ViewNameAtPosition(int position);
// The menu position a view command chooses; nullopt for other commands and the separators.
std::optional<int> ViewPositionOfCommand(int command);

// Parallel lists: entry i is the symbol drawing, the table and the place in the part list of the
// i-th part kept.
struct PreviewItems {
    host::StringList symbolPaths;
    host::StringList tablePaths;
    std::vector<std::size_t> partIndexes;
};
// For every part name N (relative to the standard-parts folder): the table folder + N + ".csv";
// parts whose table cannot be read or has no SSNM are left out. The drawing is "<table's
// folder><SSNM><suffix>.dxf"; for a parametric part (SSNM beginning with "P") without it, the
// ".kxf", else "<table's folder><SPNM>".
PreviewItems BuildPreviewItems(const std::wstring& partsFolder, const host::StringList& partNames,
                               const std::wstring& viewSuffix);

struct PreviewRow {
    std::wstring text;  // the table's base name without its "-NN"
    std::size_t item;   // the index into the item lists
};
// A row for every item whose ".dxf" or ".kxf" drawing exists, in item order.
std::vector<PreviewRow> PreviewRows(const PreviewItems& items);

// The unit rate the bar shows for a chosen row: the rate (blanks trimmed) of its item's part, the
// rates being parallel to the part list. Rows are not indexed by position, as parts left out or
// without a drawing would shift every later row onto another part's rate. nullopt, leaving the
// bar's field as it is, when the item or its part lies outside the lists.
std::optional<std::wstring> UnitRateOfItem(const PreviewItems& items,
                                           const host::StringList& unitRates, std::size_t item);

enum class PlacePartAction { Nothing, VariablePart, HandOver };
// What a double click on the item does: nothing (unknown item, unreadable table, or no drawing),
// the variable-part command for a parametric part, else the hand-over to the placement.
PlacePartAction ActionForItem(const PreviewItems& items, std::size_t item);

}  // namespace gentani
