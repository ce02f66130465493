/*
 * Plain arithmetic with no stored state; PieceLoss checks the inputs that FrictionPerMetre takes
 * unchecked.
 */
#include "AddIn/KXDuctCalc/loss/friction_loss.h"

#include "host/base/format.h"

#include <cmath>

namespace kxductcalc {

double EquivalentDiameter(double sideA, double sideB)
{
    const double sum = sideA + sideB;
    if (sum == 0.0)
        return 0.0;
    const double area = sideA * sideB;
    const double areaFifth = area * area * area * area * area;
    // A 100 x 100 section gives 1.3 * (1e20 / 4e4)^(1/8), about 109.3 mm.
    return 1.3 * std::pow(areaFifth / (sum * sum), 1.0 / 8.0);
}

double FrictionPerMetre(double airVolume, double diameterMm)
{
    return 10.0 * 0.0019113 * std::pow(airVolume / 3600.0, 1.845) /
           std::pow(diameterMm / 1000.0, 4.92);
}

std::optional<double> PieceLoss(double airVolume, double diameterMm, double lengthMm)
{
    // Negated comparisons, so that NaN is refused too.
    if (!(diameterMm > 0.0) || !(airVolume > 0.0))
        return std::nullopt;
    // 3600 m3/h through 1000 mm makes both powers 1: 0.019113 Pa/m, so 5000 mm lose 0.095565 Pa.
    const double loss = FrictionPerMetre(airVolume, diameterMm) * lengthMm / 1000.0;
    if (!std::isfinite(loss))
        return std::nullopt;
    return loss;
}

std::wstring LossText(double loss)
{
    return host::Format(L"%f", loss);
}

}  // namespace kxductcalc
