/*
 * Turns the lines of a table file into rows of fixed width, then filters such rows by their first
 * field into combo box entries; ChoicesFor indexes without checking, so its rows need at least two
 * fields, and the size rows three.
 */
#include "AddIn/KXTA/ui/sleeve_tables.h"

#include "AddIn/KXTA/settings/ta_tables.h"

namespace kxta {

bool ReadSleeveTable(std::wstring_view path, std::size_t fieldCount,
                     std::vector<SleeveTableRow>& rows)
{
    std::vector<std::wstring> lines;
    if (path.empty() || !ReadTableLines(path, lines))
        return false;
    rows.clear();
    for (const std::wstring& line : lines) {
        std::vector<std::wstring> fields;
        (void)SplitFields(line, L",", fields);
        // A line "P,50" read with three fields becomes "P", "50" and "", so row[2] exists and
        // ChoicesFor offers 50 as size 2.
        fields.resize(fieldCount);
        rows.push_back(std::move(fields));
    }
    return true;
}

SleeveChoices ChoicesFor(std::wstring_view useSymbol,
                         const std::vector<SleeveTableRow>& routeSymbols,
                         const std::vector<SleeveTableRow>& sizes,
                         const std::vector<SleeveTableRow>& heights)
{
    SleeveChoices choices;
    for (const SleeveTableRow& row : routeSymbols)
        if (row[0] == useSymbol)
            choices.routeSymbols.push_back(row[1]);
    for (const SleeveTableRow& row : sizes) {
        if (row[0] != useSymbol)
            continue;
        choices.sizes1.push_back(row[1]);
        // One entry goes into each size list per matching row, so the same index in both lists
        // belongs to the same row.
        choices.sizes2.push_back(row[2].empty() ? row[1] : row[2]);
    }
    for (const SleeveTableRow& row : heights)
        if (row[0] == useSymbol)
            choices.heights.push_back(row[1]);
    return choices;
}

}  // namespace kxta
