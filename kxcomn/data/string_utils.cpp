// Splitting record strings and formatting lengths as text.
#include "kxcomn/data/string_utils.h"

#include "kxcomn/data/settings.h"
#include "kxcomn/data/settings_values.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/result.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kxcomn {
namespace {

constexpr std::wstring_view kWhiteSpace = L" \t\r\n\v\f";

// A double cut toward zero to an int as the old runtime's conversion does it, without the
// undefined behaviour: NaN and values outside the int range give INT_MIN.
int TruncateToInt(double value)
{
    if (!(value > static_cast<double>(INT_MIN) - 1.0 && value < static_cast<double>(INT_MAX) + 1.0))
        return INT_MIN;
    return static_cast<int>(value);
}

int CountTrailingZeros(std::wstring_view digits)
{
    const auto last = digits.find_last_not_of(L'0');
    return static_cast<int>(last == std::wstring_view::npos ? digits.size()
                                                            : digits.size() - last - 1);
}

// The number of decimals a tiny value (0 < |x| <= 0.001) is printed with: its leading zero
// decimals within digits plus its significant ones, less the zeros the scaled digits end in.
// The scaled fraction is never reduced, so the count follows the value as the suite's texts
// have always shown it.
int TinyValueDecimals(double value, int digits)
{
    double integral = 0.0;
    double scaled = std::modf(std::fabs(value), &integral);
    int leading = 0;
    int significant = 0;
    for (int i = 0; i < digits; ++i) {
        scaled *= 10.0;
        if (TruncateToInt(scaled) == 0 && significant == 0)
            ++leading;
        else
            ++significant;
    }
    const int trailingZeros = CountTrailingZeros(host::Format(L"%d", TruncateToInt(scaled)));
    return significant - trailingZeros + leading;
}

// The digits setting 実数精度桁数; 0 when it gives nothing.
int DigitsFromSettings()
{
    const auto text = ReadEnvConfigValue(L"実数精度桁数");
    if (!text)
        return 0;
    return std::max(0, host::WtoI(*text));
}

}  // namespace

std::wstring FormatReal(double value, int digits, bool round)
{
    int integerPart = TruncateToInt(value);
    // The integer digits widen the "%g" precision; a minus sign is not a digit, but the single
    // "0" of a value between -1 and 0 still counts.
    int integerDigits = static_cast<int>(host::Format(L"%d", integerPart).size());
    if (value < 0 && integerDigits > 1)
        --integerDigits;

    if (digits == 0) {
        if (round)
            integerPart = TruncateToInt(value >= 0 ? value + 0.5 : value - 0.5);
        return host::Format(L"%d", integerPart);
    }
    const bool tiny = (value > 0 && value <= 0.001) || (value < 0 && value >= -0.001);
    if (tiny) {
        const int decimals = TinyValueDecimals(value, digits);
        if (decimals == 0)
            return host::Format(L"%d", integerPart);
        if (decimals >= 1 && decimals <= 16)
            return host::Format(L"%0.*f", decimals, value);
    }
    return host::Format(L"%.*g", integerDigits + digits, value);
}

}  // namespace kxcomn

int KxComn_GetSplitString(const wchar_t* text, host::StringList& out, const wchar_t* columns,
                          const wchar_t* separator) noexcept
{
    if (text == nullptr || separator == nullptr)
        return -1;  // no separator to cut at: refused rather than read through a null pointer
    return host::Guarded(-1, [&] {
        out.clear();
        kxcomn::AppendFields(text, separator[0], kxcomn::ColumnSelection(columns), out);
        return out.empty() ? -1 : 0;
    });
}

int KxComn_SeparateString(const wchar_t* text, host::StringList& out, wchar_t ch) noexcept
{
    return host::Guarded(0, [&] {
        out.clear();
        if (text == nullptr)
            return 0;
        const std::wstring_view whole(text);
        if (whole.find(ch) == std::wstring_view::npos) {
            out.emplace_back(whole);
            return 1;
        }
        for (const auto& piece : host::Split(whole, std::wstring_view(&ch, 1)))
            out.push_back(host::Trim(piece, kxcomn::kWhiteSpace));
        return static_cast<int>(out.size());
    });
}

std::wstring kxcomn::FormatLength(double value, int digits, bool round)
{
    return FormatReal(value, digits < 0 ? DigitsFromSettings() : digits, round);
}

std::wstring KxComn_RealFormat(double value, int digits, int round) noexcept
{
    return host::Guarded(std::wstring(),
                         [&] { return kxcomn::FormatLength(value, digits, round != 0); });
}
