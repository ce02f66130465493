/*
 * Closes the gaps in a pattern's row table and finds its first incomplete row.
 */
#include "AddIn/WireMark/patterns/wiring_pattern.h"

#include <utility>

namespace wiremark {

bool CompactRows(WiringPattern& pattern)
{
    bool moved = false;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.rows.size(); ++i) {
        if (pattern.rows[i].IsEmpty())
            continue;
        // With rows 0, 2 and 5 filled, they end at 0, 1 and 2. Row 0 is already in place and is
        // skipped, which also avoids moving a row onto itself.
        if (i != next) {
            pattern.rows[next] = std::move(pattern.rows[i]);
            pattern.rows[i] = PatternRow{};
            moved = true;
        }
        ++next;
    }
    return moved;
}

int FirstIncompleteRow(const WiringPattern& pattern)
{
    for (int i = 0; i < kPatternRowCount; ++i) {
        const PatternRow& row = pattern.rows[static_cast<std::size_t>(i)];
        if (row.IsEmpty())
            return -1;
        if (!row.IsComplete())
            return i;
    }
    return -1;
}


}  // namespace wiremark
