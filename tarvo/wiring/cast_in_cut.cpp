// The cut of a wiring piece at a cast-in conduit part and the new pieces' derived attributes.
#include "tarvo/wiring/cast_in_cut.h"

#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "tarvo/duct/core/wiring_links.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"

#include <algorithm>
#include <string>

namespace tarvo::wiring {
namespace {

constexpr int kCutRouteKind = 3;

}  // namespace

host::ObjectIdList CutWireAtCastInPart(host::ObjectId piece, host::ObjectId part,
                                       host::ObjectIdList& candidates)
{
    host::ObjectIdList made;
    if (RuleComn_rootReplace(&RebuildWiringPiece, piece, part, made, nullptr, kCutRouteKind, true,
                             false, false) != 0)
        return {};
    if (made.empty())
        return made;
    if (auto at = std::find(candidates.begin(), candidates.end(), piece); at != candidates.end())
        *at = made[0];
    else
        candidates.push_back(made[0]);
    if (made.size() > 1)
        candidates.push_back(made[1]);
    if (const host::ObjectId group = RootComn_GetRootGroups2(made[0], kCutRouteKind);
        !group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, part, name);
    }
    // The part is in the group now, so each new piece counts it among the parts it joins.
    for (const host::ObjectId id : made)
        KxceComn_UpdateWiringPiece(id);
    return made;
}

}  // namespace tarvo::wiring
