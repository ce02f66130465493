// What route clipping at crossings keeps while the host runs (in no file): the gap width on
// paper, which picked piece lies on top, the break symbol, the chosen action and where the
// clipping dialog last stood. Main thread only.
#pragma once

#include <optional>
#include <utility>

namespace tarvo::routeedit::clip {

enum class ClipMode : int { None = 0, Cut = 1, Restore = 2 };

struct ClipSettings {
    double gapWidth = 2.0;  // millimetres on paper
    int cutOrder = 0;       // 0 "上": the first picked piece on top; 1 "下": underneath
    int breakSymbol = 0;    // 0 none, 1 slanted line, 2 perpendicular line, 3 S-curve
    ClipMode mode = ClipMode::None;
    std::optional<std::pair<int, int>> dialogCorner;  // top-left when the dialog last closed
};

ClipSettings& Settings();

}  // namespace tarvo::routeedit::clip
