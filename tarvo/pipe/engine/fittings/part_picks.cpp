// Picks of solids and connected parts.
#include "tarvo/pipe/engine/fittings/part_picks.h"

#include "tarvo/pipe/engine/part_kinds.h"

#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/duct/core/wiring_links.h"
#include "tarvo/common/routines/route_edit_routines.h"

#include "hostutil/commands.h"

#include "host/db/coded_value.h"
#include "host/editor/selection.h"

#include <algorithm>

namespace {

// Both values are compared with the result of PipeComn_GetPartKind, so they must stay equal to the
// kinds that routine gives.
constexpr int kSlopePiece = 5;
constexpr int kLevelChangeSymbol = 7;

}  // namespace

void PipeComn_PickSolidAtPoint(host::ObjectId& id, const host::Point3d& point)
{
    // Cleared first, so that every early return leaves the null id and not a part from an earlier
    // pick.
    id = host::ObjectId{};
    const host::CodedList filter{{0, std::wstring(L"INSERT,3DSOLID,SURFACE")}};
    const double at[3] = {point.x, point.y, point.z};
    host::SelectionSetName name{};
    if (ApiComn_acedSSGet(L":E", at, nullptr, &filter, &name, 0) != 5100)
        return;
    const host::SelectionSet set(name);
    const host::ObjectIdList ids = set.Ids();
    if (!ids.empty())
        id = ids.front();
}

int PipeComn_ConnectPartAtPoint(host::ObjectId part, const host::Point3d& point,
                                host::ObjectIdList& found)
{
    host::ObjectIdList others;
    const int result =
        tarvo::routeedit::SearchRouteNetwork(1, 1, 1, part, host::ObjectId{}, point, 0, found, others, 0, 0);
    // Only the last part of the run decides; a slope piece elsewhere in it adds nothing. The empty
    // test has to come first, since back() needs a non-empty list.
    if (found.empty() || PipeComn_GetPartKind(found.back()) != kSlopePiece)
        return result;
    host::ObjectIdList joined;
    (void)CPipeRoot().CollectConnectedParts(found.back(), tarvo::ModelSpaceEntities(), joined, 1,
                                            true);
    // A symbol the search already put into the run is not listed twice. New symbols go behind the
    // slope piece, so after this loop found.back() may no longer be the run's end.
    for (host::ObjectId id : joined)
        if (PipeComn_GetPartKind(id) == kLevelChangeSymbol &&
            std::find(found.begin(), found.end(), id) == found.end())
            found.push_back(id);
    return result;
}
