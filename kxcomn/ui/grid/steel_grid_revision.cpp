// Which grids show the steel dialogs' revision: kept beside the grids, so that the grid's own
// declaration stays as every other owner builds against it.
#include "kxcomn/ui/grid/steel_grid_revision.h"

#include <unordered_set>

namespace kxcomn {

namespace {

std::unordered_set<const CVirtualGridCtrl*>& SteelRevisionGrids()
{
    static std::unordered_set<const CVirtualGridCtrl*> grids;
    return grids;
}

}  // namespace

void SetSteelGridRevision(const CVirtualGridCtrl& grid, bool on)
{
    if (on)
        (void)SteelRevisionGrids().insert(&grid);
    else
        (void)SteelRevisionGrids().erase(&grid);
}

bool IsSteelGridRevision(const CVirtualGridCtrl& grid)
{
    return SteelRevisionGrids().count(&grid) != 0;
}

}  // namespace kxcomn
