/*
 * Looks up the groups an entity belongs to and puts new anonymous groups into the group dictionary
 * of the working database. Making and filling are separate steps: a group is stored first, and its
 * id is then used to open it again for write and append members.
 */
#include "AddIn/KXIfc/routines/entity_groups.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/open.h"

namespace kxifc {

host::ObjectId FindOwningGroup(host::ObjectId object, host::ObjectIdList* groups)
{
    // The host keeps a group among its members' persistent reactors; GroupsOf reads them in
    // the order the entity joined, leaving out erased groups.
    const host::ObjectIdList found = host::GroupsOf(object);
    if (found.empty())
        return {};
    // The list is added to, not cleared, so a caller that reuses one list collects the groups of
    // several objects.
    if (groups != nullptr)
        groups->insert(groups->end(), found.begin(), found.end());
    return found.front();
}

host::ObjectId NewAnonymousGroup()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto groups = host::OpenForWrite<host::Dictionary>(db->GroupDictionaryId());
    if (!groups)
        return {};
    auto added = groups->SetAt(L"*", std::make_unique<host::Group>(L"*", false));
    return added ? *added : host::ObjectId{};
}

host::ObjectId NewGroupWithEntity(host::ObjectId entity)
{
    const host::ObjectId group = NewAnonymousGroup();
    if (!group.IsNull())
        (void)AppendToGroup(group, entity);
    return group;
}

bool AppendToGroup(host::ObjectId group, host::ObjectId entity)
{
    auto opened = host::OpenAs<host::Group>(group, host::OpenMode::Write, false);
    return opened && opened->Append(entity) == host::Status::Ok;
}

bool AppendIdsToGroup(host::ObjectId group, const host::ObjectIdList& ids)
{
    auto opened = host::OpenAs<host::Group>(group, host::OpenMode::Write, false);
    if (!opened)
        return false;
    bool all = true;
    // The append stands left of the && so that it runs for each id. If the second of three is
    // refused, the first and third still go in and the result is false.
    for (const host::ObjectId id : ids)
        all = opened->Append(id) == host::Status::Ok && all;
    return all;
}

}  // namespace kxifc
