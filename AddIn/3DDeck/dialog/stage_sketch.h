// The stage dialog's sketch: the stage from the side with one beam pair per level and the height
// measure broken where the level boxes sit, and the stage in plan with its width and depth
// measures broken where their boxes sit; and where the level boxes go for a level count.
#pragma once

#include "host/ui/geometry_px.h"

#include <array>

namespace host {
class Canvas;
}

namespace deck {

// The sketch for 1 to 5 levels (other counts draw as 1) in the frame's client pixels; ink black
// draws it, the frame's ground colour erases it.
void DrawStageSketch(host::Canvas& canvas, int levels, host::Rgb ink);
// The y of each level mark, lowest level first; 0 past the count.
std::array<int, 5> StageLevelMarks(int levels);
// The top of each level height box in the dialog's client pixels, level 1 first; -1 for the
// levels not in use (their boxes hidden).
std::array<int, 5> StageLevelBoxTops(int levels);
inline constexpr int kStageLevelBoxLeft = 25;

}  // namespace deck
