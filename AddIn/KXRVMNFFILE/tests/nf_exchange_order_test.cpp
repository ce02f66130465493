// The exchange-sort order reached without pairwise passes, against those passes on lists full of
// equal ranks, stacked copies and items that outrank only some of their equals.
#include "AddIn/KXRVMNFFILE/duct/nf_exchange_order.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using kxrvmnf::ExchangeRank;

// The passes themselves: for each place, every later item that outranks the one there is
// swapped in.
std::vector<int> ByPasses(std::vector<int> items, std::vector<ExchangeRank> ranks)
{
    for (std::size_t p = 0; p + 1 < items.size(); ++p)
        for (std::size_t k = p + 1; k < items.size(); ++k)
            if (ranks[k].rank >= ranks[p].outrankedFrom) {
                std::swap(items[p], items[k]);
                std::swap(ranks[p], ranks[k]);
            }
    return items;
}

std::vector<int> Ordered(std::vector<int> items, const std::vector<ExchangeRank>& ranks)
{
    kxrvmnf::OrderAsExchangeSort(items, ranks);
    return items;
}

// Ranks as the duct export gives its starts: 2 x size, plus one for a vertical duct; a straight
// duct is outranked by a vertical one of its size, the others only by a larger size.
ExchangeRank Start(int size, char kind)
{
    const std::int64_t base = 2 * static_cast<std::int64_t>(size);
    return {base + (kind == 'v' ? 1 : 0), base + (kind == 's' ? 1 : 2)};
}

std::vector<int> Numbered(std::size_t n)
{
    std::vector<int> items(n);
    for (std::size_t i = 0; i < n; ++i)
        items[i] = static_cast<int>(i);
    return items;
}

TEST(NfExchangeOrder, GivesThePassesOrderOnEveryList)
{
    struct Case {
        const char* what;
        std::vector<ExchangeRank> ranks;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"one", {Start(300, 's')}},
        {"by size", {Start(300, 's'), Start(500, 's'), Start(800, 's')}},
        {"equal ranks after a larger one", {Start(300, 's'), Start(300, 's'), Start(800, 's')}},
        {"a vertical before its straight", {Start(500, 's'), Start(500, 'v'), Start(500, 'f')}},
        {"a fitting among them",
         {Start(500, 'f'), Start(500, 's'), Start(500, 'v'), Start(500, 's'), Start(300, 'v')}},
    };
    // A run stacked a thousand times on itself, as a drawing grown by copies holds it.
    const std::vector<ExchangeRank> run = {Start(300, 's'), Start(500, 's'), Start(500, 'v'),
                                           Start(800, 'f'), Start(500, 'f'), Start(300, 'v')};
    Case stacked{"a run stacked 1000 times", {}};
    for (int copy = 0; copy < 1000; ++copy)
        stacked.ranks.insert(stacked.ranks.end(), run.begin(), run.end());
    cases.push_back(std::move(stacked));
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        Case mixed{"random sizes and kinds", {}};
        const std::size_t n = 1 + random() % 300;
        for (std::size_t i = 0; i < n; ++i)
            mixed.ranks.push_back(Start(100 * static_cast<int>(random() % 4), "svf"[random() % 3]));
        cases.push_back(std::move(mixed));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.ranks.size()) + " items");
        const std::vector<int> items = Numbered(c.ranks.size());
        EXPECT_EQ(Ordered(items, c.ranks), ByPasses(items, c.ranks));
    }
}

TEST(NfExchangeOrder, LeavesEqualRanksInThePassesOwnOrder)
{
    // Not a stable sort: the pass that brings the larger item forward leaves the first of the
    // two equal ones behind the second.
    EXPECT_EQ(Ordered({10, 11, 12}, {Start(300, 's'), Start(300, 's'), Start(800, 's')}),
              (std::vector<int>{12, 11, 10}));
}

}  // namespace
