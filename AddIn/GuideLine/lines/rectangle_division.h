// The tools "均等" and "ﾊﾟﾀｰﾝ": a grid of construction lines over a rectangle shown by a base side
// and its width, with a division count for each direction.
#pragma once

#include "AddIn/GuideLine/area/guide_area.h"

#include <optional>
#include <string>
#include <vector>

namespace guideline {

// Division kinds: 1 all division lines, edges included; 2 the edges and each strip's centre line.
inline constexpr int kDivideEqual = 1;
inline constexpr int kDividePattern = 2;

struct DivisionCounts {
    int across = 0;  // N1: across the width (lines parallel to the base side)
    int along = 0;   // N2: along the base side
};

// "N1,N2" or "N1"; negative counts become 0. None when neither count is positive.
std::optional<DivisionCounts> ParseDivisionCounts(const std::wstring& text);

// The rectangle p1-p2 (base side), q1 next to p1 and q2 next to p2 (the opposite side).
struct DivisionRect {
    host::Point3d p1, p2, q1, q2;
};

// The grid's lines: first the family parallel to the base side, then the one across it; a
// family with a count below 2 is left out. Each line runs e further at both ends.
std::vector<Segment> DivisionGrid(int kind, const DivisionRect& rect, const DivisionCounts& counts,
                                  double e);

// The angle lock of the base side: the base side runs at angleDeg from the first point.
struct SideLock {
    bool on = false;
    double angleDeg = 0.0;
};
SideLock& DivisionSideLock();
// The second point under the lock: the cursor projected on the locked direction from p1.
host::Point3d LockedSideEnd(const host::Point3d& p1, const host::Point3d& cursor,
                            const SideLock& lock);

// The three points, the counts, the lines.
void RunRectangleDivision(const GuideSettings& settings, int kind);

}  // namespace guideline
