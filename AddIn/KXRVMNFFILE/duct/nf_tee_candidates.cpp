// The candidate pairs of the branch-tee search.
#include "AddIn/KXRVMNFFILE/duct/nf_tee_candidates.h"

#include "AddIn/KXRVMNFFILE/duct/nf_plan_grid.h"
#include "AddIn/KXRVMNFFILE/duct/nf_reach_boxes.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"

#include <algorithm>

namespace kxrvmnf {

std::vector<std::vector<int>> TeeCandidatesPerElement(const std::vector<int>& tees)
{
    std::vector<std::vector<int>> perElement(static_cast<std::size_t>(ExportElementCount()));
    std::vector<int> found, ends;
    for (const int tee : tees) {
        const auto& t = ExportElement(tee);
        // Standing on a duct is judged at the tee's reference point, ending at an element at
        // the tee's end.
        ReachCandidates(t.referenceA, found);
        DuctEndGrid().Candidates(t.end, kSamePointTolerance, ends);
        found.insert(found.end(), ends.begin(), ends.end());
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        // The tees come in ascending order, so each element's list stays ascending.
        for (const int element : found)
            if (element != tee)
                perElement[static_cast<std::size_t>(element)].push_back(tee);
    }
    return perElement;
}

}  // namespace kxrvmnf
