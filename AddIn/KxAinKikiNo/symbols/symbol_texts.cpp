#include "AddIn/KxAinKikiNo/symbols/symbol_texts.h"

#include "hostutil/files.h"

#include <cmath>

namespace kikino {

namespace {

// Field `field` (1-based) read as a decimal number; fallback when it is missing or empty.
double NumberField(const host::StringList& row, std::size_t field, double fallback)
{
    if (row.size() < field || row[field - 1].empty())
        return fallback;
    return ApiComn_atof(row[field - 1].c_str());
}

}  // namespace

std::vector<SymbolText> SymbolTexts(const host::StringList& shapeRow, const std::wstring& symbol,
                                    const std::wstring& number)
{
    if (shapeRow.size() < 2 || shapeRow[1].empty())
        return {};
    const double height = NumberField(shapeRow, 3, 1.0);
    const double width = NumberField(shapeRow, 4, 1.0);
    // A layout whose leading number is 1 is one line; any other is two.
    if (static_cast<int>(ApiComn_atof(shapeRow[1].c_str())) == 1)
        return {{symbol + L"-" + number, 0, 0, kJustifyMiddleCentre, height, width}};
    const double above = NumberField(shapeRow, 5, 0.1);
    const double below = std::fabs(NumberField(shapeRow, 6, 0.1));
    return {{symbol, 0, above, kJustifyBaseCentre, height, width},
            {number, 0, -below, kJustifyTopCentre, height, width}};
}

}  // namespace kikino
