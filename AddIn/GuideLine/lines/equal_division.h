// Equal division of the space between two base lines (the tool "等分").
#pragma once

#include "AddIn/GuideLine/area/guide_area.h"

#include <optional>
#include <string>
#include <vector>

namespace guideline {

// The count typed at "\n分割数：" as a whole number (2.7 gives 2); none for text that is not a
// positive number.
std::optional<int> DivisionCount(const std::wstring& text);

// The n - 1 parallels to the first line at i * g / n towards the second line's start, g being that
// start's distance from the first line's infinite line; none when g is 0.5 or less. With area
// priority each is clipped to the specified area.
std::vector<Segment> EqualDivisionLines(const GuideSettings& settings, const Segment& first,
                                        const host::Point3d& secondStart, int n);

// KX_PLOT_AUXDLINE: two base lines, the count, the lines.
void RunEqualDivision(const GuideSettings& settings);

}  // namespace guideline
