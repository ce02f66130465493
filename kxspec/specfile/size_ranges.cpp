/*
 * Checks a set of size ranges, first for inverted bounds and then pair by pair for overlaps.
 * Ranges may touch, so 10 to 20 and 20 to 30 are compatible, and a missing bound is marked by a
 * special value.
 */
#include "kxspec/specfile/size_ranges.h"

namespace {

using kxspec::kNoLowerBound;
using kxspec::kNoUpperBound;

bool Overlaps(double c, double d, double e, double f)
{
    const bool lowerOpen = e == kNoLowerBound, upperOpen = f == kNoUpperBound;
    if (lowerOpen && upperOpen)
        return false;  // a row with neither size is never in conflict
    if (!lowerOpen && !upperOpen) {
        // A range of a single size, c equal to d, is handled apart: it conflicts inside e to f or
        // with an identical single size.
        if (c != d)
            return (e <= c && c < f) || (e < d && d <= f);
        return (e <= c && c < f) || (e == f && c == e);
    }
    if (!lowerOpen)  // only a lower bound e
        return c >= e || d > e;
    return c < f || (c != d && d <= f);  // only an upper bound f
}

}  // namespace

int SpecRanges_Check(const std::vector<std::pair<double, double>>& ranges)
{
    for (const auto& [lower, upper] : ranges)
        if (lower != kNoLowerBound && upper != kNoUpperBound && lower > upper)
            return -1;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const auto [c, d] = ranges[i];
        if (c == kNoLowerBound && d == kNoUpperBound)
            continue;
        // Both orders of a pair are tested, because Overlaps is not symmetric: 10 to 40 against 20
        // to 30 gives false, the reverse true.
        for (std::size_t j = 0; j < ranges.size(); ++j)
            if (j != i && Overlaps(c, d, ranges[j].first, ranges[j].second))
                return 0;
    }
    return 1;
}
