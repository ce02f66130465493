// The candidates a pipe search looks at: every element in list order (the plain scan), or, with
// a plan grid over the elements' end points, only those with an end within the tolerance of a
// searched point, still in list order, so both give the same first match.
#pragma once

#include "AddIn/KXRVMNFFILE/duct/nf_plan_grid.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"

#include "host/geom/point_vector.h"

#include <vector>

class CNfPipe;

namespace kxrvmnf {

class NfPipeCandidates {
public:
    // The plain scan.
    NfPipeCandidates() = default;
    // The grid over the end points of pipes; ends move only in height, so it stays valid while
    // the conversion runs.
    explicit NfPipeCandidates(const std::vector<CNfPipe>& pipes);

    // Ascending element indices that may share a point with one of points.
    void Near(std::size_t elementCount, const std::vector<host::Point3d>& points,
              std::vector<int>& out) const;

    // Calls visit(index) for the same elements as Near, pipes left out when skipPipes, in no
    // order and maybe more than once, until it answers true; whether it did.
    template <typename Visit>
    bool AnyNear(std::size_t elementCount, const std::vector<host::Point3d>& points,
                 bool skipPipes, Visit&& visit) const
    {
        if (!m_useGrid) {
            for (std::size_t i = 0; i < elementCount; ++i)
                if (visit(static_cast<int>(i)))
                    return true;
            return false;
        }
        for (const host::Point3d& p : points)
            if (m_grid.AnyCandidate(p, kSamePointTolerance, skipPipes ? kPipeGroup : -1, visit))
                return true;
        return false;
    }

private:
    // The grid keeps pipes apart from fittings and parts: two pipes never join directly, and
    // copies of a run lying one upon another put thousands of pipes on one point.
    static constexpr int kPipeGroup = 0;
    static constexpr int kPartGroup = 1;
    bool m_useGrid = false;
    NfPlanGrid m_grid;
};

}  // namespace kxrvmnf
