// The duct rebuild along a line, by whether the part is a flexible duct.
#include "tarvo/routeedit/edit/route_edit_services.h"

#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/duct/piece/flexible_twins.h"
#include "tarvo/routeedit/route_replace.h"

#include <string>

namespace tarvo::routeedit {

namespace {

constexpr int kDuctRouteKind = 2;

}  // namespace

int ReplaceDuctBlockAlongLine(host::ObjectId part, host::Line* line, const host::Point3d& start,
                              const host::Point3d& end, host::ObjectId* made, double* length)
{
    if (line == nullptr)
        return -1;
    if (!tarvo::duct::IsFlexibleTwinPiece(part))
        return duct_rootReplaceBlock(part, line, start, end, made, length);
    // The group is found before the rebuild: the rebuilt part may have left it.
    const host::ObjectId group = RuleComn_getGroupID(part, kDuctRouteKind);
    const int result = FlexDuct_rootReplaceBlock(part, line, start, end, made, length);
    if (!group.IsNull() && !part.IsErased()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, part, name);
    }
    return result;
}

}  // namespace tarvo::routeedit
