// The plan grid of duct element ends.
#include "AddIn/KXRVMNFFILE/duct/nf_plan_grid.h"

#include "AddIn/KXRVMNFFILE/duct/nf_reach_boxes.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"

#include <algorithm>
#include <cmath>

namespace kxrvmnf {

namespace nf_plan_grid_detail {

// Cells of 1 mm: twice the tolerance, so nine cells cover every point within it.
constexpr double kCellSize = 1.0;

std::int64_t Cell(double coordinate)
{
    // Rounding down rather than towards zero keeps the cells equally wide across the origin: -0.3
    // goes to cell -1 and 0.3 to cell 0.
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

// The mask keeps a negative cy from spilling its sign bits into the half that holds cx: cy -1
// becomes 0xffffffff in the low half only.
std::int64_t NfPlanGrid::Key(std::int64_t cx, std::int64_t cy)
{
    // Drawings stay far inside +-2^31 mm: both cells fit one key.
    return (cx << 32) ^ (cy & 0xffffffffLL);
}

void NfPlanGrid::Add(int index, const host::Point3d& point, int group)
{
    using nf_plan_grid_detail::Cell;
    std::vector<int>& cell =
        m_cells[Key(Cell(point.x), Cell(point.y))].groups[std::clamp(group, 0, kGroups - 1)];
    // Comparing with the last entry is enough to avoid a double when both ends of an element fall
    // in one cell, because its points are added one after the other.
    if (cell.empty() || cell.back() != index)
        cell.push_back(index);
}

void NfPlanGrid::Clear()
{
    m_cells.clear();
}

std::vector<const std::vector<int>*> NfPlanGrid::CellLists(const host::Point3d& point,
                                                           double tolerance, int skipGroup) const
{
    using nf_plan_grid_detail::Cell;
    std::vector<const std::vector<int>*> lists;
    // With x 10.2 and tolerance 0.5 the range runs from 9.7 to 10.7, so cells 9 and 10 are
    // visited. The lists returned are pointers into the grid and must not be kept over an Add or
    // Clear.
    const std::int64_t x0 = Cell(point.x - tolerance), x1 = Cell(point.x + tolerance);
    const std::int64_t y0 = Cell(point.y - tolerance), y1 = Cell(point.y + tolerance);
    for (std::int64_t cx = x0; cx <= x1; ++cx)
        for (std::int64_t cy = y0; cy <= y1; ++cy)
            if (auto found = m_cells.find(Key(cx, cy)); found != m_cells.end())
                for (int group = 0; group < kGroups; ++group)
                    if (group != skipGroup && !found->second.groups[group].empty())
                        lists.push_back(&found->second.groups[group]);
    return lists;
}

void NfPlanGrid::Candidates(const host::Point3d& point, double tolerance, std::vector<int>& out,
                            int skipGroup) const
{
    out.clear();
    // Each list is ascending (elements are added in order), so merging keeps the whole so.
    for (const std::vector<int>* list : CellLists(point, tolerance, skipGroup)) {
        const std::size_t middle = out.size();
        out.insert(out.end(), list->begin(), list->end());
        std::inplace_merge(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(middle),
                           out.end());
    }
    // An element whose two ends lie in neighbouring cells comes from two lists; after the merge
    // its copies stand side by side, which unique needs.
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Straight ducts (link kind 4) never join straight ducts, nor vertical ducts (5) vertical ones.
int DuctEndGroup(int linkKind)
{
    return linkKind == 4 ? 0 : linkKind == 5 ? 1 : 2;
}

int DuctEndSkippedGroup(int linkKind)
{
    // Must name the same group as DuctEndGroup for kinds 4 and 5, or a search would pass over
    // elements it can join.
    return linkKind == 4 ? 0 : linkKind == 5 ? 1 : -1;
}

const NfPlanGrid& DuctEndGrid()
{
    auto& state = nf_plan_grid_detail::EndGrid();
    const auto& elements = ExportData().elements;
    const auto& links = ExportData().links;
    // Only a changed count is noticed here. Moved points or a changed link kind leave the old
    // entries standing until a reset.
    if (!state.built || state.elementCount != elements.size()) {
        state.grid.Clear();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // An element without a link counts as kind 0 and lands in group 2, which no end search
            // passes over.
            const int group = DuctEndGroup(i < links.size() ? links[i].kind : 0);
            state.grid.Add(static_cast<int>(i), elements[i].start, group);
            state.grid.Add(static_cast<int>(i), elements[i].end, group);
        }
        state.built = true;
        state.elementCount = elements.size();
    }
    return state.grid;
}

void ResetNeighbourGrid()
{
    ResetEndGrid();
    ResetReachBoxes();
}

void ResetEndGrid()
{
    // Assigning a fresh state clears the built flag, so the next DuctEndGrid call fills the grid
    // again.
    nf_plan_grid_detail::EndGrid() = {};
}

}  // namespace kxrvmnf

void NfDuct_InvalidateNeighbourGrid()
{
    kxrvmnf::ResetNeighbourGrid();
}
