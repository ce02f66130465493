// The three tables of the sleeve-creation dialog in the add-in's folder: route symbols, sleeve
// sizes and mounting heights per use symbol, and the entries each combo box offers for a use
// symbol.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kxta {

// One table row: its first fields ("#" lines and empty lines skipped, missing fields empty,
// further fields ignored).
using SleeveTableRow = std::vector<std::wstring>;

// Reads the table into rows of fieldCount fields; false (rows as they were) when the file cannot
// be read.
bool ReadSleeveTable(std::wstring_view path, std::size_t fieldCount,
                     std::vector<SleeveTableRow>& rows);

// What the dependent combo boxes offer for a use symbol (matched exactly, letter case counting).
struct SleeveChoices {
    std::vector<std::wstring> routeSymbols, sizes1, sizes2, heights;
};
// Size 2 of a row without one is its size 1.
SleeveChoices ChoicesFor(std::wstring_view useSymbol,
                         const std::vector<SleeveTableRow>& routeSymbols,
                         const std::vector<SleeveTableRow>& sizes,
                         const std::vector<SleeveTableRow>& heights);

}  // namespace kxta
