// The route groups of an entity and the entities of a drawing that carry the system's records.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"

namespace kxcomn::route {

// Only the first member of a group is read for the kind, from its link record. With several
// matching groups the first in PartGroups order wins; a null id means no groups or no match.
host::ObjectId GroupOfKind(host::ObjectId entity, int kind)
{
    const auto groups = PartGroups(entity);
    if (!groups || groups->empty())
        return host::ObjectId{};
    // A lone group is returned without reading its record, so the kind matters only when there is
    // a choice between groups. A caller that depends on the kind has to check it itself.
    if (groups->size() == 1)
        return groups->front();
    for (host::ObjectId group : *groups) {
        const auto members = GroupMembers(group);
        if (!members || members->empty())
            continue;
        std::wstring record;
        if (!FirstRecordString(members->front(), kLinkApp, record))
            continue;
        if (host::WtoI(record) == kind)  // the number before the first "|"
            return group;
    }
    return host::ObjectId{};
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

int KxComn_GetGroupID(host::ObjectId entity, host::ObjectIdList& groups) noexcept
{
    return host::Guarded(-1, [&] {
        auto found = PartGroups(entity);
        if (!found)
            return -1;
        // Appends to what the list already holds. Groups that cannot be read give -1 and leave the
        // list untouched, while an entity with an empty set of groups gives 0.
        groups.insert(groups.end(), found->begin(), found->end());
        return 0;
    });
}

host::ObjectId KxComn_GetGroupID(host::ObjectId entity, int kind) noexcept
{
    return host::Guarded(host::ObjectId{}, [&] { return GroupOfKind(entity, kind); });
}

int KxComn_GetRootEntity(host::ObjectIdList& ids, int kind) noexcept
{
    return host::Guarded(-1, [&] {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr || !db->OpenForRead<host::DbObject>(db->BlockTableId()))
            return -1;
        auto space = db->OpenForRead<host::BlockRecord>(db->ModelSpaceId());
        if (!space)
            return -2;
        const host::ObjectIdList entities = space->EntityIds();
        space.Close();
        host::StringList record;
        for (host::ObjectId id : entities) {
            auto entity = host::OpenForRead<host::DbObject>(id);
            if (!entity || !hostutil::ReadXDataStrings(*entity, kxcomn::kLinkApp, record))
                continue;
            // Kind -1 takes each entity whose link record can be read, even an empty one.
            // Otherwise the leading number of the first string decides, so "12|3" matches kind 12.
            // The list is not cleared first, so matches add to it.
            if (kind == -1 || (!record.empty() && host::WtoI(record.front()) == kind))
                ids.push_back(id);
        }
        return 0;
    });
}

int KxComn_getKxElemAndDefLayerObjectId(const host::StringList& layers, host::ObjectIdList& ids,
                                        bool withRecords, host::Database* db) noexcept
{
    return host::Guarded(-1, [&] {
        ids.clear();
        host::Database* in = db != nullptr ? db : host::WorkingDatabase();
        if (in == nullptr)
            return -1;
        auto space = in->OpenForRead<host::BlockRecord>(in->CurrentSpaceId());
        if (!space)
            return -1;
        const host::ObjectIdList entities = space->EntityIds();
        space.Close();
        for (host::ObjectId id : entities) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;
            // The record alone is enough, whatever the layer. Going on at once keeps an entity
            // that is also on a listed layer from being added twice.
            if (withRecords && hostutil::HasXData(*entity, kxcomn::kAttributeApp)) {
                ids.push_back(id);
                continue;
            }
            for (const std::wstring& layer : layers) {
                if (host::CompareCaseless(entity->Layer(), layer) == 0) {
                    ids.push_back(id);
                    // Stops at the first match, so a layer listed twice, perhaps in different
                    // case, still adds the entity once.
                    break;
                }
            }
        }
        // Success is 1 here, not 0 as in the functions above, even when nothing matched.
        return 1;
    });
}
