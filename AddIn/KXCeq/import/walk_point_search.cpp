// Each cell range's neighbours with a "next live position" chain: following it skips the pieces
// known to be in the group, and each hop taken is shortened, so the skips cost little however
// many searches pass the same place.
#include "AddIn/KXCeq/import/walk_point_search.h"

#include <algorithm>

namespace kxceq {

struct WalkPointSearch::Neighbours {
    PieceIndexList pieces;
    std::vector<std::size_t> live;  // live[p] == p: position p not known to be in the group

    std::size_t NextLive(std::size_t p)
    {
        std::size_t root = p;
        while (live[root] != root)
            root = live[root];
        while (live[p] != root) {
            const std::size_t up = live[p];
            live[p] = root;
            p = up;
        }
        return root;
    }
};

WalkPointSearch::WalkPointSearch(const RoutePieceList& pieces, const PiecePointIndex* index,
                                 host::ObjectId group)
    : m_pieces(pieces), m_index(index), m_group(group)
{
}

WalkPointSearch::~WalkPointSearch() = default;

bool WalkPointSearch::InGroup(std::size_t i) const
{
    const host::ObjectIdList& groups = m_pieces[i].groups;
    return std::find(groups.begin(), groups.end(), m_group) != groups.end();
}

WalkPointSearch::Search WalkPointSearch::Start(const host::Point3d& point,
                                               host::ObjectId leaveOut, int kind)
{
    Search search{point, leaveOut, kind, nullptr, 0};
    if (m_index == nullptr)
        return search;
    const PiecePointIndex::CellRange range = PiecePointIndex::RangeAround(point);
    auto [at, added] = m_neighbours.try_emplace(range);
    if (added) {
        m_index->PiecesInRange(range, at->second.pieces);
        at->second.live.resize(at->second.pieces.size() + 1);
        for (std::size_t p = 0; p < at->second.live.size(); ++p)
            at->second.live[p] = p;
    }
    search.near = &at->second;
    return search;
}

std::optional<std::size_t> WalkPointSearch::Next(Search& search)
{
    if (search.near == nullptr) {
        while (search.next < m_pieces.size()) {
            const std::size_t i = search.next++;
            if (!InGroup(i) &&
                PieceFoundAtPoint(m_pieces[i], search.point, search.leaveOut, search.kind))
                return i;
        }
        return std::nullopt;
    }
    Neighbours& near = *search.near;
    for (;;) {
        const std::size_t p = near.NextLive(search.next);
        if (p == near.pieces.size())
            return std::nullopt;
        search.next = p + 1;
        const unsigned i = near.pieces[p];
        if (InGroup(i)) {
            near.live[p] = p + 1;  // in the group for the rest of the walk
            continue;
        }
        if (PieceFoundAtPoint(m_pieces[i], search.point, search.leaveOut, search.kind))
            return i;
    }
}

}  // namespace kxceq
