// Steel3D_FormatReal: the placement dialog's numbers with the user's real-number precision.
#include "AddIn/Steel3D/project_floors.h"

#include "host/base/format.h"

#include <cmath>
#include <limits>

namespace {

// The decimals a value within 0.001 of zero needs: of the decimals digits of its fraction, those
// up to the last non-zero one (trailing zeros of the digits dropped).
int SmallValueDecimals(double value, int decimals)
{
    double digits = std::fabs(value) - std::trunc(std::fabs(value));
    for (int i = 0; i < decimals; ++i)
        digits *= 10.0;
    const double last = std::trunc(digits);
    int trailingZeros = 0;
    if (last < static_cast<double>(std::numeric_limits<long long>::max())) {
        const std::wstring text = host::Format(L"%lld", static_cast<long long>(last));
        for (auto it = text.rbegin(); it != text.rend() && *it == L'0'; ++it)
            ++trailingZeros;
    }
    return decimals - trailingZeros;
}

}  // namespace

std::wstring Steel3D_FormatReal(double value, int decimals)
{
    const int whole = static_cast<int>(value);  // toward zero
    const std::wstring wholeText = host::Format(L"%d", whole);
    int wholeDigits = static_cast<int>(wholeText.size());
    if (value < 0.0 && wholeDigits >= 2)
        --wholeDigits;
    const int significant = wholeDigits + decimals;
    std::wstring text;
    if (value != 0.0 && std::fabs(value) <= 0.001) {
        const int needed = SmallValueDecimals(value, decimals);
        if (needed >= 1 && needed <= 16)
            text = host::Format(L"%0.*f", needed, value);
        else if (needed == 0)
            text = host::Format(L"%d", whole);
        else
            text = host::Format(L"%.*g", significant + 1, value);
    } else {
        text = host::Format(L"%.*g", significant + 1, value);
    }
    if (const std::size_t point = text.find(L'.');
        point != std::wstring::npos && decimals >= 0 && text.size() > point + 1 + decimals)
        text.resize(point + 1 + static_cast<std::size_t>(decimals));
    if (!text.empty() && text.back() == L'.')
        text.pop_back();  // no decimals wanted: no point either
    return text;
}
