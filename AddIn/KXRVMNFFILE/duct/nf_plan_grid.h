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
    // Elements are kept in groups within a cell, so a search that can never match one group
    // (two straight ducts never join) passes over it: copies of a run lying one upon another
    // put thousands of straight ducts on one point.
    static constexpr int kGroups = 3;

    // Indexes point of element index (an element may be added with several points) in group.
    void Add(int index, const host::Point3d& point, int group = 0);
    void Clear();
    // The elements with an indexed point within tolerance (at most one cell) of point in plan,
    // ascending, each once, leaving out group skipGroup (none when -1); candidates only: the
    // caller applies its own test.
    void Candidates(const host::Point3d& point, double tolerance, std::vector<int>& out,
                    int skipGroup = -1) const;

    // Calls visit(index) for the same elements as Candidates, in no order and maybe more than
    // once, until it answers true; whether it did.
    template <typename Visit>
    bool AnyCandidate(const host::Point3d& point, double tolerance, int skipGroup,
                      Visit&& visit) const
    {
        for (const std::vector<int>* list : CellLists(point, tolerance, skipGroup))
            for (const int index : *list)
                if (visit(index))
                    return true;
        return false;
    }

private:
    struct Cell {
        std::vector<int> groups[kGroups];
    };
    static std::int64_t Key(std::int64_t cx, std::int64_t cy);
    // The group lists of the cells within tolerance of point, skipGroup left out.
    std::vector<const std::vector<int>*> CellLists(const host::Point3d& point, double tolerance,
                                                   int skipGroup) const;
    std::unordered_map<std::int64_t, Cell> m_cells;
};

// The group of the duct end grid an element of link kind is kept in, and the group the end
// search from an element of that kind passes over (-1: none).
int DuctEndGroup(int linkKind);
int DuctEndSkippedGroup(int linkKind);

// The grid over the start and end points of the run's duct elements, built on first use and again
// when the element count changes. Code that moves element points in plan after the lines have
// begun to be built calls NfDuct_InvalidateNeighbourGrid, which forgets the reach boxes too.
const NfPlanGrid& DuctEndGrid();
void ResetNeighbourGrid();
// Forgets the end grid only, for a step that moved elements which no reach box is measured for
// (branch tees placed in their runs).
void ResetEndGrid();

}  // namespace kxrvmnf

void NfDuct_InvalidateNeighbourGrid();
