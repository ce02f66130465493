#include "AddIn/KXIsoPipe/settings/fitting_scale.h"

#include "kxcomn/data/one_decimal.h"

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
    return kxcomn::OneDecimalText(scale);
}

}  // namespace kxisopipe
