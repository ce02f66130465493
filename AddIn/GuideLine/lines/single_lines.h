// Horizontal, vertical and cross lines through picked points, and the line through two points,
// each across the whole construction area.
#pragma once

#include "AddIn/GuideLine/area/guide_area.h"

#include <optional>
#include <vector>

namespace guideline {

// The tools' modes as the palette numbers them.
inline constexpr int kModeHorizontal = 4;
inline constexpr int kModeVertical = 5;
inline constexpr int kModeCross = 6;

// The horizontal (modes 4 and 6, left to right) and vertical (5 and 6, bottom to top) through
// the point, between the sides of the extended area; empty when a side has no length (no area).
std::vector<Segment> CrossSegments(int mode, const host::Point3d& point, const AreaRect& extended);

// The line through a and b: clipped to the extended area for segments, from a towards b for
// infinite lines; none when a segment line does not cross the area twice (equal points
// included).
std::optional<Segment> TwoPointSegment(const GuideSettings& settings, const host::Point3d& a,
                                       const host::Point3d& b, const AreaRect& extended);

// KX_PLOT_AUXSLINE's loop: a point, its lines, again until the user ends it.
void RunSingleLines(const GuideSettings& settings);
// KX_PLOT_AUX2LINE: two points, one line.
void RunTwoPointLine(const GuideSettings& settings);

}  // namespace guideline
