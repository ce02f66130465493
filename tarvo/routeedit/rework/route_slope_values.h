// The numbers the two slope commands work out before they hand a pipe run to the slope routine:
// the slope read from a ratio text, the slope between two heights, the length of a run, where a
// run starts and at what height, and the run cut at its first stand symbol. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace tarvo::routeedit {

// Pipe part kinds the slope commands tell apart.
inline constexpr int kSlopeRoutePiece = 1;
inline constexpr int kSlopeTee = 3;
inline constexpr int kSlopeStandTee = 6;
inline constexpr int kSlopeStand = 7;

// A slope text of the lump command: the slope, or the message that refuses the text.
struct LumpSlopeReading {
    std::optional<double> slope;
    std::wstring refusal;
};
// "a/b" gives a ÷ b, a text without "/" the number it reads as. Refused: a character other than
// a digit, "-", "." or "/" ("[text]には、数値を入力してください。"); an empty text, more than one
// "/" or a 0 on either side of it ("入力値が違います。").
LumpSlopeReading ReadLumpSlope(const std::wstring& text);

// The slope that takes a run of the length from the start height to the end height: 0 for equal
// heights or a run without length.
double SlopeBetweenHeights(double startHeight, double endHeight, double length);

// The run's length: S304 of each route piece, plus the distance between the insertion points
// of every two neighbouring parts that are both no route piece.
double RunLength(const host::ObjectIdList& run);

// The run up to, not including, its first stand symbol.
host::ObjectIdList RunBeforeStand(const host::ObjectIdList& run);
// The run followed by the stand symbols among the other parts.
host::ObjectIdList RunWithSideStands(const host::ObjectIdList& run,
                                     const host::ObjectIdList& others);

// Where a run begins and at what height.
struct RunEnd {
    host::Point3d point;
    double height = 0.0;
    bool sloped = false;  // the part already has a slope (S402 not 0)
};
// The start of the run at its first part: a route piece starts at the length point of its end
// away from the rest of the run, at the height its slope gives there; another part at its
// insertion point and its S401. Empty for an empty run.
std::optional<RunEnd> RunStart(const host::ObjectIdList& run);
// The height at the end of the run, at its last part's end away from the rest of the run, cut to
// a whole number. Empty for an empty run.
std::optional<double> RunEndHeight(const host::ObjectIdList& run);

}  // namespace tarvo::routeedit
