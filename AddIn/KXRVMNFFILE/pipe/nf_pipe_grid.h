// The candidates a pipe search looks at: every element in list order (the plain scan), or, with
// a plan grid over the elements' end points, only those with an end within the tolerance of a
// searched point, still in list order, so both give the same first match.
#pragma once

#include "AddIn/KXRVMNFFILE/duct/nf_plan_grid.h"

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

private:
    bool m_useGrid = false;
    NfPlanGrid m_grid;
};

}  // namespace kxrvmnf
