// The plan grid of duct element ends.
#include "AddIn/KXRVMNFFILE/duct/nf_plan_grid.h"

#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"

#include <algorithm>
#include <cmath>

namespace kxrvmnf {

namespace nf_plan_grid_detail {

// Cells of 1 mm: twice the tolerance, so nine cells cover every point within it.
constexpr double kCellSize = 1.0;

std::int64_t Cell(double coordinate)
{
    return static_cast<std::int64_t>(std::floor(coordinate / kCellSize));
}

struct EndGridState {
    NfPlanGrid grid;
    bool built = false;
    std::size_t elementCount = 0;
};

EndGridState& EndGrid()
{
    static EndGridState state;
    return state;
}

}  // namespace nf_plan_grid_detail

std::int64_t NfPlanGrid::Key(std::int64_t cx, std::int64_t cy)
{
    // Drawings stay far inside +-2^31 mm: both cells fit one key.
    return (cx << 32) ^ (cy & 0xffffffffLL);
}

void NfPlanGrid::Add(int index, const host::Point3d& point)
{
    using nf_plan_grid_detail::Cell;
    std::vector<int>& cell = m_cells[Key(Cell(point.x), Cell(point.y))];
    if (cell.empty() || cell.back() != index)
        cell.push_back(index);
}

void NfPlanGrid::Clear()
{
    m_cells.clear();
}

void NfPlanGrid::Candidates(const host::Point3d& point, double tolerance,
                            std::vector<int>& out) const
{
    using nf_plan_grid_detail::Cell;
    out.clear();
    const std::int64_t x0 = Cell(point.x - tolerance), x1 = Cell(point.x + tolerance);
    const std::int64_t y0 = Cell(point.y - tolerance), y1 = Cell(point.y + tolerance);
    for (std::int64_t cx = x0; cx <= x1; ++cx)
        for (std::int64_t cy = y0; cy <= y1; ++cy)
            if (auto found = m_cells.find(Key(cx, cy)); found != m_cells.end())
                out.insert(out.end(), found->second.begin(), found->second.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

const NfPlanGrid& DuctEndGrid()
{
    auto& state = nf_plan_grid_detail::EndGrid();
    const auto& elements = ExportData().elements;
    if (!state.built || state.elementCount != elements.size()) {
        state.grid.Clear();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            state.grid.Add(static_cast<int>(i), elements[i].start);
            state.grid.Add(static_cast<int>(i), elements[i].end);
        }
        state.built = true;
        state.elementCount = elements.size();
    }
    return state.grid;
}

void ResetNeighbourGrid()
{
    nf_plan_grid_detail::EndGrid() = {};
}

}  // namespace kxrvmnf

void NfDuct_InvalidateNeighbourGrid()
{
    kxrvmnf::ResetNeighbourGrid();
}
