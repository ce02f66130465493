// Exchange-sort order through a tree of rank maxima.
#include "AddIn/KXRVMNFFILE/duct/nf_exchange_order.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace kxrvmnf {
namespace {

// The highest rank over each range of places, to find the first place after p whose item
// outranks a given one.
class RankMaxima {
public:
    explicit RankMaxima(const std::vector<std::int64_t>& ranks)
    {
        while (m_leaves < ranks.size())
            m_leaves *= 2;
        m_max.assign(2 * m_leaves, kNone);
        std::copy(ranks.begin(), ranks.end(),
                  m_max.begin() + static_cast<std::ptrdiff_t>(m_leaves));
        for (std::size_t i = m_leaves - 1; i >= 1; --i)
            m_max[i] = std::max(m_max[2 * i], m_max[2 * i + 1]);
    }

    void Set(std::size_t place, std::int64_t rank)
    {
        std::size_t i = place + m_leaves;
        m_max[i] = rank;
        for (i /= 2; i >= 1; i /= 2)
            m_max[i] = std::max(m_max[2 * i], m_max[2 * i + 1]);
    }

    // The first place after `after` holding a rank of at least least; npos when none.
    std::size_t FirstFrom(std::size_t after, std::int64_t least) const
    {
        return Descend(1, 0, m_leaves, after + 1, least);
    }

    static constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();

private:
    static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

    std::size_t Descend(std::size_t node, std::size_t from, std::size_t to, std::size_t start,
                        std::int64_t least) const
    {
        if (to <= start || m_max[node] < least)
            return npos;
        if (to - from == 1)
            return from;
        const std::size_t middle = (from + to) / 2;
        const std::size_t left = Descend(2 * node, from, middle, start, least);
        return left != npos ? left : Descend(2 * node + 1, middle, to, start, least);
    }

    std::size_t m_leaves = 1;
    std::vector<std::int64_t> m_max;
};

}  // namespace

void OrderAsExchangeSort(std::vector<int>& items, const std::vector<ExchangeRank>& ranks)
{
    const std::size_t n = items.size();
    // place i holds the item first given at slot[i]
    std::vector<std::size_t> slot(n);
    std::vector<std::int64_t> rankAt(n);
    for (std::size_t i = 0; i < n; ++i) {
        slot[i] = i;
        rankAt[i] = ranks[i].rank;
    }
    RankMaxima maxima(rankAt);
    std::vector<std::size_t> chain;
    for (std::size_t p = 0; p + 1 < n; ++p) {
        // One pass: the item at p is swapped for the first later one outranking it, that one for
        // the first after it outranking it, and so on; each swapped-out item lands where its
        // successor stood.
        chain.assign(1, p);
        for (std::size_t at = p;;) {
            const std::size_t next = maxima.FirstFrom(at, ranks[slot[at]].outrankedFrom);
            if (next == RankMaxima::npos)
                break;
            chain.push_back(next);
            at = next;
        }
        if (chain.size() == 1)
            continue;
        const std::size_t winner = slot[chain.back()];
        for (std::size_t i = chain.size() - 1; i >= 1; --i)
            slot[chain[i]] = slot[chain[i - 1]];
        slot[p] = winner;
        for (const std::size_t place : chain)
            maxima.Set(place, ranks[slot[place]].rank);
    }
    // place p is settled once its pass ran: it is never looked at again
    std::vector<int> ordered(n);
    for (std::size_t i = 0; i < n; ++i)
        ordered[i] = items[slot[i]];
    items = std::move(ordered);
}

}  // namespace kxrvmnf
