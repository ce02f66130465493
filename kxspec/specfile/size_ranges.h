// The size-range check of a run of spec rows of one name, before the spec is written.
#pragma once

#include <utility>
#include <vector>

namespace kxspec {

// An empty lower size counts as this, an empty upper size as kNoUpperBound.
inline constexpr double kNoLowerBound = -99999.0;
inline constexpr double kNoUpperBound = 99999.0;

}  // namespace kxspec

// (lower, upper) ranges: -1 when a bounded range is inverted, 0 when two ranges overlap (a range's
// upper value may equal the next one's lower value), 1 otherwise.
int SpecRanges_Check(const std::vector<std::pair<double, double>>& ranges);
