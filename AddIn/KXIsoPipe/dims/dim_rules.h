// The rules an isometric dimension is laid out by, kept apart from the drawing so that each can be
// checked alone: angles in the two-decimal degrees the dimensions are figured in, the text
// rotation each view direction gives a run's plan angle, the side the dimension line goes to,
// when a run counts as level, how far a sloped run is turned into the plan, and the text a
// piece's length is written as.
#pragma once

#include <string>

namespace kxisopipe {

// Radians as degrees plus 0.0001, less 360 from 360 on, rounded to two decimals.
double IsoRadToDeg(double rad);
// Degrees plus 0.0001, less 360 from 360 on, as radians.
double IsoDegToRad(double deg);

struct DimTextTurn {
    double rotationDeg = 0;  // 0: the text keeps the dimension's own direction
    bool flip = false;       // a vertical run seen from view direction 2 or 3 is turned over
};

// The text rotation of a dimension along a run of plan angle planDeg, seen from view direction
// 0-3 (any other as 3). Kind 7 (a vertical run) keeps rotation 0.
DimTextTurn DimTextRotation(int viewDir, int kind, double planDeg);

// The direction (degrees, 0-360) from the second point to the dimension line of a run of plan
// angle planDeg: a right angle clockwise below 180, anticlockwise from 180 on.
double DimLineDirectionDeg(double planDeg);

// A run whose ends differ in height by 5 drawing units or less is dimensioned as level.
bool IsLevelRise(double dz);

// The turn (radians, signed by dz) that lays a sloped run into the plan: atan of its slope S402
// for a real slope, a half right angle for a slope of 0 or +-1 (drawn at 45 degrees).
double SlopeTurnRad(double dz, double slope);

// A piece's length as its dimension shows it.
struct DimLengthText {
    std::wstring text;           // " " for a length of 0, which hides the value
    bool fixedDecimals = false;  // written with the palette's decimals: no measured value after
};

// From the piece's length S304 and slope S402: level, the length itself; sloped, its true length,
// exact with the slope-right-value switch, else the whole part of it plus 0.4. decimals are the
// palette's measured-value decimals (0 with that switch off).
DimLengthText PieceLengthText(double length, double slope, bool slopeRightValue, int decimals);

// A given number as a dimension's text: " " for 0, else at most 15 significant digits.
std::wstring DimNumberText(double value);

}  // namespace kxisopipe
