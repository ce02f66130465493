#include "kxcomn/data/one_decimal.h"

#include "host/base/format.h"

#include <cmath>

namespace kxcomn {

std::wstring OneDecimalText(double value)
{
    if (!std::isfinite(value))
        return host::Format(L"%.1f", value);
    // A value typed with one more decimal ends on a binary neighbour of the half (2.25 is exact,
    // 0.05 and 1.15 are not); the small allowance takes it for the half it stands for.
    constexpr double kHalfAllowance = 1e-9;
    const double tenths = std::floor(std::fabs(value) * 10.0 + 0.5 + kHalfAllowance);
    if (tenths == 0.0)
        return L"0.0";
    return host::Format(L"%.1f", std::copysign(tenths / 10.0, value));
}

}  // namespace kxcomn
