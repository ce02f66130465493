// Sorting of (real key, 8-byte value) pairs, as the calculations order elements by distance or
// size.
#pragma once

#include <cstdint>
#include <vector>

struct CalKeyedValue {
    double key = 0.0;
    std::uint64_t value = 0;
};

// destination is emptied and receives source's pairs ascending by key (equal keys in no particular
// order); 0 when no working memory could be had, else 1.
int CalComn_SortByKey(const std::vector<CalKeyedValue>& source,
                      std::vector<CalKeyedValue>& destination);
