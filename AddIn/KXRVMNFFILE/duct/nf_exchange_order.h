// The order an exchange sort leaves a list in, reached without its pairwise passes. The duct
// export orders its line starts by exchanges (for each place, every later item that outranks the
// one there is swapped in), which leaves items of equal rank in an order of its own that the
// written lines follow; a large drawing holds thousands of starts, and the passes took minutes.
#pragma once

#include <cstdint>
#include <vector>

namespace kxrvmnf {

// An item's rank, and the least rank that outranks it (above its own, or equal to it where
// items of equal rank outrank it).
struct ExchangeRank {
    std::int64_t rank = 0;
    std::int64_t outrankedFrom = 1;
};

// Reorders items as the passes "for each place p, for each later place k: swap when the item
// at k outranks the one at p" would; ranks[i] belongs to items[i]. Time O(n log n) times the
// longest chain of items each outranking the last.
void OrderAsExchangeSort(std::vector<int>& items, const std::vector<ExchangeRank>& ranks);

}  // namespace kxrvmnf
