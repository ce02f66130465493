// An ordered list of candidate parts with a grid over their connection points, so that a long
// walk through a drawing finds the touching parts of each visited part without testing every
// candidate. Answers match the plain searches over the list in its order.
#pragma once

#include "host/db/ids.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kxcomn::route {

class OnPieceSearch;
class PartFacts;

class CandidateIndex {
public:
    CandidateIndex(PartFacts& facts, double tolerance);

    // Appends the part at the end (nothing when it is in the list).
    void Add(host::ObjectId part);
    void Remove(host::ObjectId part);
    bool Contains(host::ObjectId part) const { return m_position.contains(part); }
    std::size_t Size() const { return m_position.size(); }

    // RootComn_GetConnectBlock4 over the list: appends to out; false when the part has no
    // connection points.
    bool Touching(host::ObjectId part, int classFilter, int kindFilter, host::ObjectIdList& out);
    // The symbol-on-piece test over the list in its order (basic class codes); appends to out
    // what it does not hold yet.
    void OnPiece(OnPieceSearch& search, host::ObjectIdList& out);

private:
    using Cell = std::uint64_t;
    Cell CellOf(double x, double y) const;
    // Starts a call that appends to out: what out holds is marked taken. Take(position) then
    // marks a candidate, false when out holds it already; a look-up each, so that parts stacked
    // on one another (a drawing pasted over itself) cost no pass over out.
    void BeginAppending(const host::ObjectIdList& out);
    bool Take(std::size_t position);

    PartFacts& m_facts;
    double m_tolerance;
    double m_cellSize;
    std::vector<host::ObjectId> m_ids;  // by position; removed ones stay as tombstones
    std::vector<bool> m_alive;
    std::unordered_map<host::ObjectId, std::size_t> m_position;
    std::unordered_map<Cell, std::vector<std::size_t>> m_grid;
    std::vector<std::size_t> m_thinSymbols;  // basic class codes 31 and 32
    std::vector<std::size_t> m_pieces;       // class code 1
    std::vector<std::uint32_t> m_takenIn;    // by position: the appending call that took it
    std::uint32_t m_call = 0;
};

}  // namespace kxcomn::route
