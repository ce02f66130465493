// Named groups of section pieces.
#include "tarvo/routeedit/section/section_groups.h"

#include "kxcomn/data/part_blocks.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <array>
#include <memory>
#include <string_view>

// Registers the group that holds a run's section pieces and searches such a group for a piece by
// part of its block name. A taken name is refused, so an existing group is not replaced.
int CreateNamedGroup(const std::wstring& name, host::ObjectId& id)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    auto dictionary = host::OpenForWrite<host::Dictionary>(db->GroupDictionaryId());
    if (!dictionary || dictionary->Has(name))
        return -1;
    auto added = dictionary->SetAt(name, std::make_unique<host::Group>(name, false));
    if (!added)
        return -1;
    id = *added;
    return 0;
}

int FindGroupMemberByBlockName(host::ObjectId group, const std::wstring& text, host::ObjectId& id)
{
    // The ids are copied out in an inner scope, so the group is closed again before the members
    // are looked at.
    host::ObjectIdList members;
    {
        auto opened = host::OpenForRead<host::Group>(group);
        if (!opened)
            return -1;
        members = opened->AllEntityIds();
    }
    for (host::ObjectId member : members) {
        std::array<wchar_t, 260> name{};
        if (KxComn_GetIDByBlockName(member, name.data()) != 0)
            continue;
        // The match is case-sensitive and may lie anywhere in the name; an empty text matches the
        // first member whose name can be read.
        if (std::wstring_view(name.data()).find(text) != std::wstring_view::npos) {
            id = member;
            return 0;
        }
    }
    return -1;
}
