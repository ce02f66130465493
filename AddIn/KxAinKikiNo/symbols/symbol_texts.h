// The texts of a number symbol as its shape row lays them out (fields 2 to 6 of 形状.csv): one
// centred line "symbol-number", or the symbol standing above and the number hanging below the
// insertion point, in the block's own units; no text when the layout field is empty.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

namespace kikino {

// The product's justification codes of the texts made.
inline constexpr int kJustifyMiddleCentre = 5;
inline constexpr int kJustifyBaseCentre = 8;
inline constexpr int kJustifyTopCentre = 2;

struct SymbolText {
    std::wstring text;
    double x = 0, y = 0;
    int justification = kJustifyMiddleCentre;
    double height = 1.0;
    double widthFactor = 1.0;
};

// The texts of the symbol and number for a shape row (field 1, the file, first).
std::vector<SymbolText> SymbolTexts(const host::StringList& shapeRow, const std::wstring& symbol,
                                    const std::wstring& number);

}  // namespace kikino
