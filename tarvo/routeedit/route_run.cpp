// The run of route parts a part belongs to.
#include "tarvo/routeedit/route_run.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>

namespace {

// Gathers the group of route parts around one part together with their insertion points, and
// counts the entities of a list that lie on an annotation layer. CollectRouteRun falls back to the
// part alone, so a result of 0 means at least one member. Both counts share one layer test; one
// opens entities by id, the other reads copies already in memory.
constexpr int kRunGroupKind = 2;

bool OnAnnotationLayer(const std::wstring& layer)
{
    const std::array<const std::wstring*, 4> layers{&KXANNOSIZE_LAYER, &KXANNOFL_LAYER,
                                                    &KXANNOVARIOUS_LAYER, &KXANNO_LAYER};
    return std::any_of(layers.begin(), layers.end(),
                       [&](const std::wstring* name) { return host::EqualCaseless(layer, *name); });
}

}  // namespace

int CollectRouteRun(host::ObjectId part, host::Point3d& origin, host::ObjectIdList& members,
                    std::vector<host::Point3d>& points)
{
    members.clear();
    points.clear();
    host::Point3d partOrigin;
    if (RootComn_GetOriginPoint(part, partOrigin) != 0)
        return -1;
    origin = partOrigin;
    const host::ObjectId group = RuleComn_getGroupID(part, kRunGroupKind);
    // One fallback covers no group, a failed read and an empty group; it also replaces anything a
    // failed read left in the list.
    if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0 || members.empty())
        members = {part};
    // Members without an insertion point are skipped, so points can be shorter than members and
    // the two must not be paired by index.
    for (host::ObjectId member : members) {
        host::Point3d position;
        if (RootComn_GetOriginPoint(member, position) == 0)
            points.push_back(position);
    }
    return 0;
}

int CountAnnotationEntities(const host::ObjectIdList& ids)
{
    int count = 0;
    for (host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity && OnAnnotationLayer(entity->Layer()))
            ++count;
    }
    return count;
}

int CountAnnotationEntities(const tarvo::routeedit::EntityCopies& copies)
{
    return static_cast<int>(std::count_if(copies.begin(), copies.end(), [](const auto& copy) {
        return copy != nullptr && OnAnnotationLayer(copy->Layer());
    }));
}
