// Which drawing gives the plan symbol of a part, read from the part's attribute table; the
// symbol itself is made by CGentaniJob01::MakePartSymbol (records/gentani_bar.h).
#pragma once

#include "host/base/text.h"

#include <string>

namespace gentani {

struct SymbolDrawing {
    std::wstring path;            // the drawing the symbol is made from
    std::wstring variant;         // the two digits of the part file's "-NN" suffix, or empty
    std::wstring relativeFolder;  // the part file's folder below the standard-parts folder
    bool tableRead = false;       // the attribute table could be read
    bool scaleFixed = false;      // unread, or the table gives no symbol scale "SSCL"
};

// With "SSNM" and "SDNM" both set in the "|"-separated table, the drawing "<part folder><SSNM>
// <suffix>.dxf"; otherwise (and when the table cannot be read, which also fixes the scale) the
// part file itself. An attribute value "-" counts as empty.
SymbolDrawing ChooseSymbolDrawing(const std::wstring& partFile, const std::wstring& tablePath);

// The layers of the parts library's code layers that a made symbol leaves behind in the
// drawing, erased in this order.
host::StringList SymbolCodeLayers();

}  // namespace gentani
