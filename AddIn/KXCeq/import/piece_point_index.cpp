// A grid of connection points: cells twenty times the shared-point tolerance, so a point's
// matches lie in at most two cells along each axis.
#include "AddIn/KXCeq/import/piece_point_index.h"

#include <algorithm>
#include <cmath>

namespace kxceq {
namespace {

constexpr double kCell = 2.0;
constexpr double kReach = 0.1;  // the shared-point tolerance of PieceFoundAtPoint

// A coordinate that is no number or lies past the int64 range falls in an edge cell: casting
// it would be undefined.
std::int64_t CellOf(double v)
{
    constexpr double kEdge = 4.0e18;
    const double cell = std::floor(v / kCell);
    if (!(cell > -kEdge))
        return static_cast<std::int64_t>(-kEdge);
    if (!(cell < kEdge))
        return static_cast<std::int64_t>(kEdge);
    return static_cast<std::int64_t>(cell);
}

}  // namespace

std::size_t PiecePointIndex::CellHash::operator()(
    const std::array<std::int64_t, 3>& cell) const noexcept
{
    std::uint64_t h = 1469598103934665603ull;
    for (std::int64_t c : cell)
        h = (h ^ static_cast<std::uint64_t>(c)) * 1099511628211ull;
    return static_cast<std::size_t>(h);
}

PiecePointIndex::PiecePointIndex(const RoutePieceList& pieces) : m_pieces(pieces)
{
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (IsStraightPiece(pieces[i]))
            m_straights.push_back(static_cast<unsigned>(i));
        if (CanStandOnStraight(pieces[i]))
            m_standing.push_back(static_cast<unsigned>(i));
    }
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (const host::Point3d& p : pieces[i].points) {
            PieceIndexList& cell = m_cells[{CellOf(p.x), CellOf(p.y), CellOf(p.z)}];
            if (cell.empty() || cell.back() != i)
                cell.push_back(static_cast<unsigned>(i));
        }
}

PiecePointIndex::CellRange PiecePointIndex::RangeAround(const host::Point3d& point)
{
    return {CellOf(point.x - kReach), CellOf(point.x + kReach), CellOf(point.y - kReach),
            CellOf(point.y + kReach), CellOf(point.z - kReach), CellOf(point.z + kReach)};
}

void PiecePointIndex::PiecesInRange(const CellRange& range, PieceIndexList& near) const
{
    near.clear();
    for (std::int64_t x = range[0]; x <= range[1]; ++x)
        for (std::int64_t y = range[2]; y <= range[3]; ++y)
            for (std::int64_t z = range[4]; z <= range[5]; ++z) {
                const auto cell = m_cells.find({x, y, z});
                if (cell != m_cells.end())
                    near.insert(near.end(), cell->second.begin(), cell->second.end());
            }
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
}

std::size_t PiecePointIndex::FindPiecesAtPoint(const host::Point3d& point, host::ObjectId leaveOut,
                                               int kind, PieceIndexList& found) const
{
    found.clear();
    PieceIndexList near;
    PiecesInRange(RangeAround(point), near);
    // The scan's own test over the near pieces only, in list order.
    for (unsigned i : near)
        if (PieceFoundAtPoint(m_pieces[i], point, leaveOut, kind))
            found.push_back(i);
    return found.size();
}

}  // namespace kxceq
