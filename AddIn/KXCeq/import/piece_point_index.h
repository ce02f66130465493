// The connection points of a piece list in a grid, so that the walk's "which pieces touch this
// point" looks at the pieces near the point instead of the whole list. Gives what
// FindPiecesAtPoint gives, in the same order. Beside it the straight pieces and the fittings
// that can stand on them, so that those searches pass over the rest of the list.
#pragma once

#include "AddIn/KXCeq/import/route_pieces.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace kxceq {

class PiecePointIndex {
public:
    // The list must outlive the index and keep its points while it is used.
    explicit PiecePointIndex(const RoutePieceList& pieces);

    // The cells a search at a point looks at: first and last cell along x, y and z.
    using CellRange = std::array<std::int64_t, 6>;

    // As FindPiecesAtPoint: found emptied, then the matching pieces in list order.
    std::size_t FindPiecesAtPoint(const host::Point3d& point, host::ObjectId leaveOut, int kind,
                                  PieceIndexList& found) const;

    // The straight pieces and the pieces that can stand on one, in list order.
    const PieceIndexList& Straights() const { return m_straights; }
    const PieceIndexList& StandingFittings() const { return m_standing; }

    static CellRange RangeAround(const host::Point3d& point);
    // near emptied, then every piece with a point in the range's cells, in list order, once.
    void PiecesInRange(const CellRange& range, PieceIndexList& near) const;

private:
    struct CellHash {
        std::size_t operator()(const std::array<std::int64_t, 3>& cell) const noexcept;
    };
    const RoutePieceList& m_pieces;
    PieceIndexList m_straights;
    PieceIndexList m_standing;
    std::unordered_map<std::array<std::int64_t, 3>, PieceIndexList, CellHash> m_cells;
};

}  // namespace kxceq
