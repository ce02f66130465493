// Numbers written into records and drawings, the conversion between the database's radians and
// the degrees of records and tables, and the factors that turn a drawing scale into lengths of
// notes and marks.
#pragma once

#include <string>

// The value rounded to that many decimals (0 when negative), trailing zeros and a trailing point
// dropped, at most 15 significant digits: 2.50 with 2 gives "2.5", 3.0 gives "3". Always plain
// decimals with a point, never an exponent; a value that rounds to zero gives "0", never "-0".
std::wstring KxceComn_FormatReal(double value, int decimals);
// The text with trailing zeros after a decimal point dropped, and the point when nothing follows
// it: "400.000000" gives "400", "2.50" "2.5"; a text without a point is kept.
std::wstring KxceComn_DropDecimalZeros(std::wstring text);

// Radians to degrees; 360 is taken off once when the result is 360 or more (4 pi gives 360).
// Negative angles stay negative.
double KxceComn_RadToDeg(double angleRad);
// Degrees (minus 360 once when 360 or more) to radians.
double KxceComn_DegToRad(double angleDeg);

// A length at the common library's drawing scale s. factors: six comma-separated factors for
// the scale ranges from 200 down to 10 (the sixth may end at a "/"), or null / empty for the
// built-in rule. lengthMm 0 asks for the factor alone (a / 100).
double KxceComn_GetScaledLength(const wchar_t* factors, double lengthMm);

// The factor of an annotation kind (1 to 3) for a drawing scale, from the annotation scale
// table; 1 for any other kind.
double KxceComn_GetAnnoScaleFactor(int kind, double scale);

// x rounded to 0.001, halves away from zero (0.0005 gives 0.001, -0.0005 gives -0.001). The
// scaled value is cut to a 32-bit integer, which every caller's angles and lengths fit; beyond
// its range the nearest end is taken, NaN gives 0.
double DuctCore_Round3(double value);

namespace tarvo {

// The integer part as a 32-bit integer: values beyond its range give its nearest end, NaN 0.
int WholePart32(double value);

}  // namespace tarvo

// Trims a number text in place. A text without "." is left exactly as it was, blanks included.
// Otherwise leading and trailing white space goes, and then: with keepWhole the text before the
// "." stays ("12.75" -> "12"); without it trailing "0"s after the point go, but the first
// character after the point always stays ("12.500" -> "12.5", "12.000" -> "12.0").
void DuctCore_TrimDecimalText(std::wstring& text, bool keepWhole);
