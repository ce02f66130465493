#include "AddIn/KxAinReport/output/quantity_text.h"

#include "host/base/format.h"

#include <cmath>

namespace kxreport {

namespace {

// The decimals code of a file output with no choice made.
constexpr int kUnchosenDecimals = 0;

// Digits 1 to 3 and the unchosen code write a metre quantity; any other code leaves the length
// as it is and writes no text.
bool WritesMetres(int digits)
{
    return digits >= kUnchosenDecimals && digits <= 3;
}

}  // namespace

int MillimetreQuantity(double lengthMm)
{
    return static_cast<int>(lengthMm + 0.99);
}

double MetreQuantity(double lengthMm, int digits)
{
    if (!WritesMetres(digits))
        return lengthMm;
    const double metres = std::fabs(lengthMm) / 1000.0;
    double scale = 0;
    double lift = 0;
    switch (digits) {
        case 1: scale = 10; lift = 0.099; break;
        case 2: scale = 100; lift = 0.0099; break;
        case 3: scale = 1000; lift = 0.00099; break;
        default: return metres;
    }
    const double cut = std::trunc((metres + lift) * scale);
    return static_cast<double>(static_cast<float>(cut) / static_cast<float>(scale));
}

std::wstring MetreText(double value, int digits)
{
    if (!WritesMetres(digits))
        return {};
    switch (digits) {
        case 1: return host::Format(L"%.1lf", value);
        case 2: return host::Format(L"%.2lf", value);
        default: return host::Format(L"%.3lf", value);
    }
}

std::wstring LengthQuantityText(double lengthMm, int unit, int digits)
{
    if (unit == 1)
        return host::Format(L"%d", MillimetreQuantity(lengthMm));
    return MetreText(MetreQuantity(lengthMm, digits), digits);
}

}  // namespace kxreport
