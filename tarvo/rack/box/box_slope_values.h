// The box-route slope dialog's values that need no drawing: the slope text a pipe's ratio shows
// as, the ratio the slope form gives, a pipe's level at a point along it and the centre level
// written from two inverts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::rack::box {

// The slope text of ratio d (S402): "0" for 0; else q := truncate(100 / d) / 100 with 100 / d
// rounded to six decimals first (a ratio stored with 15 digits may come out a hair below a whole
// number), written "1/q" or "-1/|q|" with 15 digits. A ratio steeper than 100, whose q truncates
// to 0, is shown as the ratio itself.
std::wstring BoxSlopeText(double ratio);

// The ratio of the slope form: a text without "/" is n with ratio 1/n (0 for 0), the sign box not
// applied; "a/b" gives a/b, negated when minus. nullopt for "a/b" with b 0.
std::optional<double> BoxSlopeFormRatio(std::wstring_view text, bool minus);

// The ratio of the level form: (end - start) / length; nullopt for a length below 0.5.
std::optional<double> BoxSlopeRatioOf(int startLevel, int endLevel, double length);

// A level along a pipe rounded to a whole number with 0.7: fractions from 0.3 round away from
// zero.
int BoxSlopeRoundLevel(double level);

// The level of a pipe whose centre level at mid-length is centre and whose ratio is slope at
// distance m from its start, half its length being halfLength.
int BoxSlopeLevelAlong(int centre, double slope, double halfLength, double m);

// The centre level S401 written for inverts start and end of a pipe of outer diameter outer:
// both raised by half the outer diameter, the start taken as the end when the pipe is level,
// the midpoint of the two, plus the FL-GL difference.
int BoxSlopeCentreLevel(int outer, int startInvert, int endInvert, bool sloped,
                        int groundDifference);

}  // namespace tarvo::rack::box
