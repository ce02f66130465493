// A plan grid of element points for the neighbour searches of the duct conversion: each element's
// start and end point go into square cells of 1 mm, so a point finds every element with an end
// within the 0.5 tolerance by looking at the nine cells around it. The candidates come back in
// element order, so a search over them gives the same first match as a scan of the whole list.
#pragma once

#include "host/geom/point_vector.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kxrvmnf {

class NfPlanGrid {
public:
    // Indexes point of element index (an element may be added with several points).
    void Add(int index, const host::Point3d& point);
    void Clear();
    // The elements with an indexed point within tolerance (at most one cell) of point in plan,
    // ascending, each once; candidates only: the caller applies its own test.
    void Candidates(const host::Point3d& point, double tolerance, std::vector<int>& out) const;

private:
    static std::int64_t Key(std::int64_t cx, std::int64_t cy);
    std::unordered_map<std::int64_t, std::vector<int>> m_cells;
};

// The grid over the start and end points of the run's duct elements, built on first use and again
// when the element count changes. Code that moves element points in plan after the lines have
// begun to be built calls NfDuct_InvalidateNeighbourGrid.
const NfPlanGrid& DuctEndGrid();
void ResetNeighbourGrid();

}  // namespace kxrvmnf

void NfDuct_InvalidateNeighbourGrid();
