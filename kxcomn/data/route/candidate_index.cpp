/*
 * Keeps parts in the order they were added and answers which of them touch a given part or pass a
 * symbol-on-piece search. Adding a part gives it a position, and the grid cells, class lists and
 * taken marks all refer to it by that position. Both queries first mark what the output list
 * already holds, then skip removed candidates and append each match once. Cells and class lists
 * are filled from the shared facts when a part is added and are not updated afterwards.
 */
#include "kxcomn/data/route/candidate_index.h"

#include "kxcomn/data/route/on_piece_search.h"
#include "kxcomn/data/route/part_facts.h"

#include <algorithm>
#include <cmath>

namespace kxcomn::route {

// A cell is at least as wide as the tolerance, so a point within reach lies in the same cell or
// one of its eight neighbours. The minimum also keeps the divisor above zero: tolerance 0.1 gives
// cells of 0.5, tolerance 2 gives cells of 2.
CandidateIndex::CandidateIndex(PartFacts& facts, double tolerance)
    : m_facts(facts), m_tolerance(tolerance), m_cellSize(std::max(tolerance, 0.5))
{
}

CandidateIndex::Cell CandidateIndex::CellOf(double x, double y) const
{
    const auto ix = static_cast<std::int64_t>(std::floor(x / m_cellSize));
    const auto iy = static_cast<std::int64_t>(std::floor(y / m_cellSize));
    // Column in the high half, row in the low half. With cells of 0.5, x = -0.2 is column -1 and y
    // = 0.7 is row 1, so the key is 0xffffffff00000001.
    return (static_cast<std::uint64_t>(ix) << 32) ^ (static_cast<std::uint64_t>(iy) & 0xffffffffu);
}

void CandidateIndex::Add(host::ObjectId part)
{
    if (Contains(part))
        return;
    const std::size_t position = m_ids.size();
    m_ids.push_back(part);
    m_alive.push_back(true);
    m_position.emplace(part, position);
    if (const auto* points = m_facts.Points(part))
        for (const host::Point3d& p : *points)
            m_grid[CellOf(p.x, p.y)].push_back(position);
    const int code = ClassCode(m_facts, part, false);
    if (code == 31 || code == 32)
        m_thinSymbols.push_back(position);
    else if (code == kPieceCode)
        m_pieces.push_back(position);
}

void CandidateIndex::Remove(host::ObjectId part)
{
    auto it = m_position.find(part);
    if (it == m_position.end())
        return;
    // Cells and class lists still hold the position, so it is never reused. With A and B in the
    // list, removing A and adding it again gives the order B, A.
    m_alive[it->second] = false;
    m_position.erase(it);
}

void CandidateIndex::BeginAppending(const host::ObjectIdList& out)
{
    if (++m_call == 0) {  // wrapped: forget every old mark
        std::fill(m_takenIn.begin(), m_takenIn.end(), 0u);
        m_call = 1;
    }
    // New positions start at 0, which is never a current call number, so they count as not taken.
    m_takenIn.resize(m_ids.size(), 0u);
    for (const host::ObjectId id : out)
        if (const auto it = m_position.find(id); it != m_position.end())
            m_takenIn[it->second] = m_call;
}

bool CandidateIndex::Take(std::size_t position)
{
    if (m_takenIn[position] == m_call)
        return false;
    m_takenIn[position] = m_call;
    return true;
}

bool CandidateIndex::Touching(host::ObjectId part, int classFilter, int kindFilter,
                              host::ObjectIdList& out)
{
    const auto* tested = m_facts.Points(part);
    if (tested == nullptr)
        return false;
    BeginAppending(out);
    std::vector<std::size_t> near;
    for (const host::Point3d& p : *tested) {
        near.clear();
        const double cx = std::floor(p.x / m_cellSize), cy = std::floor(p.y / m_cellSize);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                // Looks up by the cell's centre, because a coordinate on the edge could round into
                // the neighbour.
                auto cell =
                    m_grid.find(CellOf((cx + dx + 0.5) * m_cellSize, (cy + dy + 0.5) * m_cellSize));
                if (cell == m_grid.end())
                    continue;
                // Each cell lists its positions in the order they were added: merged, the
                // candidates keep the list's order without a sort.
                const auto middle = static_cast<std::ptrdiff_t>(near.size());
                near.insert(near.end(), cell->second.begin(), cell->second.end());
                std::inplace_merge(near.begin(), near.begin() + middle, near.end());
            }
        }
        // A part with several points in these cells is listed once for each; the merge has put the
        // copies side by side.
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (std::size_t position : near) {
            const host::ObjectId candidate = m_ids[position];
            if (!m_alive[position] || candidate == part)
                continue;
            const auto* points = m_facts.Points(candidate);
            if (points == nullptr || points->empty() || NearestOf(*points, p).second > m_tolerance)
                continue;
            if (classFilter >= 1 && classFilter <= 6 &&
                !PassesClassFilter(m_facts.Name(candidate), classFilter))
                continue;
            if (kindFilter != 0) {
                const int kind = m_facts.Kind(candidate);
                // A candidate of kind 0 passes whatever kind is asked for.
                if (kind != kindFilter && kind != 0)
                    continue;
            }
            if (Take(position))
                out.push_back(candidate);
        }
    }
    return true;
}

void CandidateIndex::OnPiece(OnPieceSearch& search, host::ObjectIdList& out)
{
    if (!search.Valid())
        return;
    const std::vector<std::size_t>* tested = nullptr;
    if (search.PartIsPiece())
        tested = &m_thinSymbols;
    else if (search.CandidateCodeTested(kPieceCode))
        tested = &m_pieces;
    if (tested == nullptr)
        return;
    BeginAppending(out);
    for (std::size_t position : *tested) {
        const host::ObjectId candidate = m_ids[position];
        // The taken mark is tested first to save a call to Accepts for a part that out already
        // holds.
        if (m_alive[position] && m_takenIn[position] != m_call && search.Accepts(candidate) &&
            Take(position))
            out.push_back(candidate);
    }
}

}  // namespace kxcomn::route
