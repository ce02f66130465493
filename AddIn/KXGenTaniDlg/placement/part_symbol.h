// Which drawing gives the plan symbol of a part, read from the part's attribute table.
#pragma once

#include <string>

namespace gentani {

struct SymbolDrawing {
    std::wstring path;        // the drawing the symbol is made from
    std::wstring variant;     // the two digits of the part file's "-NN" suffix, or empty
    bool scaleFixed = false;  // the table gives no symbol scale: the symbol keeps scale 1.0
};

// With "SSNM" and "SDNM" both set in the "|"-separated table, the drawing "<part folder><SSNM>
// <suffix>.dxf"; otherwise (and when the table cannot be read, which also fixes the scale) the
// part file itself. An attribute value "-" counts as empty.
SymbolDrawing ChooseSymbolDrawing(const std::wstring& partFile, const std::wstring& tablePath);

}  // namespace gentani
