/*
 * Stores what was recorded about a support's members as attributes on drawing objects. Records
 * carry handles as text, so a handle is first turned back into a live object of the working
 * drawing, while the symbol and the member given a level arrive as ids. The results of the
 * attribute writes are not passed on to the caller.
 */
#include "AddIn/KxSupport/route/member_list_writer.h"

#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/KxSupport/route/route_queries.h"
#include "hostutil/xdata.h"

#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"

namespace kxsupport {

namespace {

// The working drawing's object of that handle text; null when it resolves to nothing live.
host::ObjectId Resolve(const std::wstring& handle)
{
    host::Database* db = host::WorkingDatabase();
    const auto parsed = host::Handle::FromText(handle);
    if (db == nullptr || !parsed)
        return {};
    auto id = db->IdFromHandle(*parsed);
    // A handle can still map to an id whose object no longer opens, so having the id is not
    // enough.
    if (!id || !host::OpenForRead<host::DbObject>(*id))
        return {};
    return *id;
}

}  // namespace

void WriteMemberList(host::ObjectId symbol, const MemberList& members)
{
    host::StringList steel;
    for (const MemberRecord& record : members) {
        // Added before the handle is resolved, so a vanished member keeps its place in KX_STEEL
        // and only misses KX_MIRROR.
        steel.push_back(SteelElement(record));
        const host::ObjectId member = Resolve(record.slots[kSlotMemberHandle]);
        if (member.IsNull())
            continue;
        const host::StringList mirror = {record.slots[kSlotBackMember]};
        (void)ApiComn_appendAttributesArray(member, L"KX_MIRROR", &mirror, false);
    }
    if (!symbol.IsNull())
        (void)ApiComn_appendAttributesArray(symbol, L"KX_STEEL", &steel, false);
}

int WriteMemberLevel(const MemberRecord& record, host::ObjectId member, bool nonStandard,
                     const std::wstring& creationLevel)
{
    if (!nonStandard)
        return 0;
    const host::ObjectId route = Resolve(record.slots[1]);
    if (route.IsNull())
        return -1;
    // RouteHeight adds the same half height at both ends of a rectangular duct, so it cancels:
    // 3100 - 100 gives a rise of 3000. An empty creation level leaves the list at two elements.
    host::StringList elements = {
        L"", ShortNumberText(RouteHeight(route, true) - RouteHeight(route, false))};
    if (!creationLevel.empty())
        elements.push_back(creationLevel);
    (void)ApiComn_appendAttributesArray(member, L"KX_MEMBER_EL", &elements, false);
    return 0;
}

std::wstring HandleText(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object ? object->GetHandle().ToText() : std::wstring{};
}

}  // namespace kxsupport
