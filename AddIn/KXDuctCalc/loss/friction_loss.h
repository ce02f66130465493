// The friction loss of a duct piece from its air volume, size and length: the circular
// equivalent of a rectangular section, the loss per metre and the loss of the piece.
#pragma once

#include <optional>
#include <string>

namespace kxductcalc {

// De (mm) of an a x b rectangle: 1.3 * ((a*b)^5 / (a+b)^2)^(1/8), the powers 5 and 2 taken by
// repeated multiplication. 0 when a + b is 0.
double EquivalentDiameter(double sideA, double sideB);

// R (Pa/m) for the air volume Q (m3/h) in a duct of diameter De (mm):
// 10 * 0.0019113 * (Q / 3600)^1.845 / (De / 1000)^4.92.
double FrictionPerMetre(double airVolume, double diameterMm);

// The loss (Pa) over lengthMm: R * L / 1000. None when a value would not be a number: a
// diameter not above 0 or an air volume not above 0, which would write inf or NaN.
std::optional<double> PieceLoss(double airVolume, double diameterMm, double lengthMm);

// The loss as the part's S108 stores it: "%f", six decimals.
std::wstring LossText(double loss);

}  // namespace kxductcalc
