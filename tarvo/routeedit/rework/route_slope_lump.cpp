// The lump slope over a route and its branches.
#include "tarvo/routeedit/rework/route_slope_lump.h"

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/slope_values.h"
#include "tarvo/routeedit/rework/route_network_search.h"
#include "tarvo/routeedit/rework/route_slope_values.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/numbers.h"

#include <algorithm>

namespace tarvo::routeedit {
namespace {

bool Contains(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A branch that meets a part already sloped anywhere after its first part leads back into the
// route: it is not sloped twice.
bool LeadsBack(const host::ObjectIdList& branch, const host::ObjectIdList& done)
{
    return branch.size() > 1 &&
           std::any_of(branch.begin() + 1, branch.end(),
                       [&](host::ObjectId id) { return Contains(done, id); });
}

void SlopeBranchOf(host::ObjectId tee, const host::ObjectIdList& others, double slope,
                   host::ObjectIdList& done)
{
    host::ObjectIdList touching;
    (void)RootComn_GetConnectBlock4(others, tee, touching, 0, 0);
    if (touching.empty())
        return;
    host::ObjectIdList branch, beside;
    const int found = RouteEdit_SearchRoute(1, 1, kxcomn::route::kPipeRouteKind, touching.front(),
                                            {}, InsertionPointOf(tee), 0, branch, beside, 1, 0);
    if (found != 0 || branch.empty() || LeadsBack(branch, done))
        return;
    const host::ObjectId first = branch.front();
    const host::Point3d start = InsertionPointOf(first);
    const double height = host::WtoF(pipe::PartAttribute(first, L"S401"));
    branch.erase(branch.begin());  // the part at the tee keeps its height
    ApplyLumpSlope(branch, beside, start, height, slope, done);
}

}  // namespace

void ApplyLumpSlope(const host::ObjectIdList& run, const host::ObjectIdList& others,
                    const host::Point3d& start, double height, double slope,
                    host::ObjectIdList& done)
{
    if (run.empty())
        return;
    const host::ObjectIdList parts = RunWithSideStands(run, others);
    PipeComn_SetSlopeValues(CPipeRoot{}, parts, start, height, slope);
    done.insert(done.end(), parts.begin(), parts.end());
    // A tee closing the run is left out: its branches belong to the run beyond it.
    const int lastKind = PipeComn_PgetPartsType(run.back());
    const std::size_t searched =
        lastKind == kSlopeTee || lastKind == kSlopeStandTee ? run.size() - 1 : run.size();
    for (std::size_t i = 0; i < searched; ++i)
        if (PipeComn_PgetPartsType(run[i]) == kSlopeTee)
            SlopeBranchOf(run[i], others, slope, done);
}

}  // namespace tarvo::routeedit
