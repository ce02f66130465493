// Candidates of the pipe searches.
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_grid.h"

#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"

#include <algorithm>
#include <numeric>

namespace kxrvmnf {

// The grid stores positions in pipes, so the list must keep its order as long as these candidates
// are used.
NfPipeCandidates::NfPipeCandidates(const std::vector<CNfPipe>& pipes) : m_useGrid(true)
{
    std::vector<host::Point3d> ends;
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        pipes[i].GetEndPoints(ends);
        // An element is entered once for each end point and can therefore come back several times
        // from one search.
        for (const host::Point3d& p : ends)
            m_grid.Add(static_cast<int>(i), p, pipes[i].IsPipe() ? kPipeGroup : kPartGroup);
    }
}

void NfPipeCandidates::Near(std::size_t elementCount, const std::vector<host::Point3d>& points,
                            std::vector<int>& out) const
{
    out.clear();
    if (!m_useGrid) {
        out.resize(elementCount);
        std::iota(out.begin(), out.end(), 0);
        return;
    }
    std::vector<int> cell;
    for (const host::Point3d& p : points) {
        m_grid.Candidates(p, kSamePointTolerance, cell);
        out.insert(out.end(), cell.begin(), cell.end());
    }
    // Sorting brings repeats side by side, which std::unique needs, and restores list order: 4, 1,
    // 4 becomes 1, 4. Callers that stop at the first match depend on that order.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace kxrvmnf
