// The quantity texts of the take-off files: lengths in whole millimetres or in metres rounded
// up from a tenth of the last digit, and the sums that add the rounded values.
#pragma once

#include <string>

namespace kxreport {

// The integer part of (length + 0.99): the millimetre quantity of a length.
int MillimetreQuantity(double lengthMm);
// |length| / 1000 plus 0.099, 0.0099 or 0.00099 for 1, 2 or 3 digits, cut to those digits (in
// single precision, as the estimating programs round); code 0 (no choice made in the file
// output) gives the length in metres unrounded. Any other code gives the length unchanged, in
// millimetres.
double MetreQuantity(double lengthMm, int digits);
// "%.1lf", "%.2lf" or "%.3lf" of value by digits, three digits for code 0; empty for
// any other code.
std::wstring MetreText(double value, int digits);
// The quantity text of a length: millimetres ("%d") when unit is 1, else metres (empty for a
// decimals code that writes none).
std::wstring LengthQuantityText(double lengthMm, int unit, int digits);

}  // namespace kxreport
