// Reading the texts of a legend table: every legend sample gets the texts to its right (and the
// continuation line below it) as a legend name in the form of a wire spec, and the small text
// normalisers the wire-spec hand-over of the pick-up shares.
#pragma once

#include <string>
#include <string_view>

namespace kxplot {

// The legend name of a legend text: signs unified, blanks dropped, "IV" before a leading size,
// Japanese remarks and their parenthesised groups cut off, upper case with a small "x".
// "IV2.0×2C(E19)屋外" gives "IV2.0x2C(19)". A text beginning "{" or "[" only loses its signs.
std::wstring NormalizeLegendText(std::wstring_view text);

// The text without its parenthesised groups: "A(B)C" gives "AC"; "()" and texts beginning "{"
// or "[" stay as they are.
std::wstring StripParenthesized(std::wstring_view text);

// How far left of a legend its texts may begin (W), and how far apart in x the legend below may
// lie (C), from the legend line length of the last legend check, the drawing scale and the
// legend wiring length setting.
double LegendSearchWidth(double legendLineLength, double drawingScale, double wiringLength);
double LegendColumnTolerance(double legendLineLength, double drawingScale);

// Gives every legend entry of the legend state its legend name, raw text and text layer from
// the text table. 0; -1 when either table is empty (nothing changes).
int ReadLegendTexts();

}  // namespace kxplot
