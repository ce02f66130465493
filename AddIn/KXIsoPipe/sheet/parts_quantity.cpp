/*
 * Turns route lengths and member counts into the text of the quantity column. ReadLengthDecimals
 * settles the format, RoutePieceLength gives the share of one piece for the caller to add up, and
 * RouteQuantityText prints the sum, falling back to OneDecimal when no decimals were chosen.
 */
#include "AddIn/KXIsoPipe/sheet/parts_quantity.h"

#include "kxcomn/data/string_utils.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>

namespace kxisopipe {

namespace {

constexpr int kMostDecimals = 10;

std::wstring OneDecimal(double metres, const std::wstring& unit)
{
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%.1lf", metres);
    return buffer + unit;
}

}  // namespace

LengthDecimals ReadLengthDecimals(const std::wstring& dimDec, const std::wstring& placeSetting,
                                  std::optional<int> paletteDecimals)
{
    LengthDecimals result;
    if (dimDec.rfind(L"ON", 0) != 0)
        return result;
    if (placeSetting == L"ON") {
        result.on = true;
        // Without a palette value the format is on but holds -1, which RouteQuantityText treats
        // like off.
        result.decimals = paletteDecimals.value_or(-1);
    } else if (!placeSetting.empty() && placeSetting != L"OFF" &&
               std::iswdigit(placeSetting.front())) {
        result.on = true;
        // Reading stops at the first character that is not a digit, so "3x" gives 3, while "12" is
        // cut to 10.
        result.decimals = std::min(static_cast<int>(std::wcstol(placeSetting.c_str(), nullptr, 10)),
                                   kMostDecimals);
    }
    return result;
}

double RoutePieceLength(double length, const std::wstring& slope, bool slopeMode)
{
    const double piece = std::fabs(length);
    if (!slopeMode || slope.empty())
        return piece;
    // Text that does not begin with a number reads as 0 and leaves the length unchanged.
    const double gradient = std::wcstod(slope.c_str(), nullptr);
    if (gradient == 0)
        return piece;
    // The slope is rise over run: 1000 at slope 0.75 becomes 1000 / 0.8 = 1250.
    return piece / std::cos(std::atan(gradient));
}

std::wstring RouteQuantityText(double metres, const std::wstring& unit,
                               const LengthDecimals& decimals)
{
    if (!decimals.on || decimals.decimals < 0)
        return OneDecimal(metres, unit);
    const std::wstring text = KxComn_RealFormat(metres, decimals.decimals, 1);
    // Trailing zeros dropped to a whole number: the fixed form keeps one decimal visible.
    if (decimals.decimals > 0 && text.find(L'.') == std::wstring::npos)
        return OneDecimal(metres, unit);
    return text + unit;
}

std::wstring CountQuantityText(int count, const std::wstring& unit)
{
    return std::to_wstring(count) + unit;
}

}  // namespace kxisopipe
