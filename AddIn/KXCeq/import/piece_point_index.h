// The connection points of a piece list in a grid, so that the walk's "which pieces touch this
// point" looks at the pieces near the point instead of the whole list. Gives what
// FindPiecesAtPoint gives, in the same order.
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

    // As FindPiecesAtPoint: found emptied, then the matching pieces in list order.
    std::size_t FindPiecesAtPoint(const host::Point3d& point, host::ObjectId leaveOut, int kind,
                                  PieceIndexList& found) const;

private:
    struct CellHash {
        std::size_t operator()(const std::array<std::int64_t, 3>& cell) const noexcept;
    };
    const RoutePieceList& m_pieces;
    std::unordered_map<std::array<std::int64_t, 3>, PieceIndexList, CellHash> m_cells;
};

}  // namespace kxceq
