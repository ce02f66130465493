// A grid of connection points: cells twenty times the shared-point tolerance, so a point's
// matches lie in at most two cells along each axis.
#include "AddIn/KXCeq/import/piece_point_index.h"

#include <algorithm>
#include <cmath>

namespace kxceq {
namespace {

constexpr double kCell = 2.0;
constexpr double kReach = 0.1;  // the shared-point tolerance of FindPiecesAtPoint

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
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (const host::Point3d& p : pieces[i].points) {
            PieceIndexList& cell = m_cells[{CellOf(p.x), CellOf(p.y), CellOf(p.z)}];
            if (cell.empty() || cell.back() != i)
                cell.push_back(static_cast<unsigned>(i));
        }
}

std::size_t PiecePointIndex::FindPiecesAtPoint(const host::Point3d& point, host::ObjectId leaveOut,
                                               int kind, PieceIndexList& found) const
{
    found.clear();
    PieceIndexList near;
    for (std::int64_t x = CellOf(point.x - kReach); x <= CellOf(point.x + kReach); ++x)
        for (std::int64_t y = CellOf(point.y - kReach); y <= CellOf(point.y + kReach); ++y)
            for (std::int64_t z = CellOf(point.z - kReach); z <= CellOf(point.z + kReach); ++z) {
                const auto cell = m_cells.find({x, y, z});
                if (cell != m_cells.end())
                    near.insert(near.end(), cell->second.begin(), cell->second.end());
            }
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    // The scan's own test over the near pieces only, in list order.
    for (unsigned i : near) {
        const RoutePieceRecord& piece = m_pieces[i];
        if (piece.id == leaveOut || (piece.linkKind != 0 && piece.linkKind != kind))
            continue;
        for (const host::Point3d& at : piece.points)
            if (std::fabs(at.x - point.x) <= kReach && std::fabs(at.y - point.y) <= kReach &&
                std::fabs(at.z - point.z) <= kReach) {
                found.push_back(i);
                break;
            }
    }
    return found.size();
}

}  // namespace kxceq
