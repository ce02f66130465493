#include "AddIn/KXIsoPipe/settings/fitting_scale.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

namespace kxisopipe {

std::wstring FittingScaleShown(std::wstring_view typed)
{
    const std::wstring text(typed);
    const double number = std::wcstod(text.c_str(), nullptr);
    if (!(number > 0.0))
        return L"1";
    wchar_t shown[64] = {};
    (void)std::swprintf(shown, 64, L"%g", number);
    return shown;
}

std::wstring FittingScaleStored(double scale)
{
    // A value typed with one more decimal ends on a binary neighbour of the half; the small
    // allowance takes it for the half it stands for.
    constexpr double kHalfAllowance = 1e-9;
    const double tenths = std::floor(std::fabs(scale) * 10.0 + 0.5 + kHalfAllowance);
    const double rounded = std::copysign(tenths / 10.0, scale);
    wchar_t stored[64] = {};
    (void)std::swprintf(stored, 64, L"%.1f", tenths == 0.0 ? 0.0 : rounded);
    return stored;
}

}  // namespace kxisopipe
