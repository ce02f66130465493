// The real-precision setting and its number texts.
#include "tarvo/duct/core/real_precision.h"

#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace tarvo::duct {

int RealPrecision()
{
    return DuctOptions().realDecimals;
}

std::wstring RealPrecisionItem(const std::wstring& key, double value)
{
    const int decimals = RealPrecision();
    if (decimals == 0)
        return key + host::Format(L"%f", value);
    return key + KxComn_RealFormat(value, decimals, 1);
}

}  // namespace tarvo::duct

std::wstring DuctCore_SumRealTexts(std::wstring first, std::wstring second)
{
    return KxComn_RealFormat(host::WtoF(first) + host::WtoF(second),
                             tarvo::duct::RealPrecision(), 1);
}

double DuctCore_RoundToSetDecimals(double value, int mode)
{
    const int decimals = tarvo::duct::RealPrecision();
    if (decimals != 0)
        return host::WtoF(KxComn_RealFormat(value, decimals, 1));
    return mode == 0 ? std::round(value) : std::trunc(value);
}
