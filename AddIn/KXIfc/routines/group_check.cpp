/*
 * Implements two commands over entities that carry the program's extended data. Both use the same
 * filter, fetch the ids through a named selection set and ask FindOwningGroup for the groups of
 * each entity. One prints the handles of entities in two or more groups; the other gathers the
 * members of the groups of picked entities and makes them the current selection.
 */
#include "AddIn/KXIfc/routines/group_check.h"

#include "AddIn/KXIfc/routines/entity_groups.h"

#include "host/db/coded_value.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

#include <algorithm>

namespace kxifc {

namespace {

// Program entities: extended data of either application.
host::CodedList ProgramEntityFilter()
{
    return host::CodedList{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
}

std::wstring HandleText(host::ObjectId id)
{
    return id.GetHandle().ToText();
}

}  // namespace

void ListEntitiesInSeveralGroups()
{
    const host::CodedList filter = ProgramEntityFilter();
    host::SelectionSetName name{};
    if (host::SelectionGet(L"X", nullptr, nullptr, &filter, name) != host::Status::Normal)
        return;  // cancelled, or no program entity in the drawing
    const host::ObjectIdList ids = host::SelectionSet(name).Ids();
    if (ids.empty())
        return;
    bool printed = false;
    for (const host::ObjectId id : ids) {
        // The list must be new for each entity because FindOwningGroup appends to it; a list kept
        // across the loop would count the groups of earlier entities too.
        host::ObjectIdList groups;
        (void)FindOwningGroup(id, &groups);
        if (groups.size() >= 2) {
            host::PrintF(L"\n[%s]", HandleText(id));
            printed = true;
        }
    }
    if (!printed)
        host::Print(L"\nNot More Than TwoGroup");
}

void SelectGroupsOfPickedEntities()
{
    const host::CodedList filter = ProgramEntityFilter();
    host::SelectionSetName name{};
    if (host::SelectionGet(L"", nullptr, nullptr, &filter, name) != host::Status::Normal)
        return;
    const host::ObjectIdList picked = host::SelectionSet(name).Ids();
    if (picked.empty())
        return;
    host::ObjectIdList chosen;
    bool made = false;
    for (const host::ObjectId id : picked) {
        host::ObjectIdList groups;
        (void)FindOwningGroup(id, &groups);
        // An entity in several groups has no single group to select, so it is reported and left
        // out while the rest of the pick goes on.
        if (groups.size() >= 2) {
            host::Print(L"\nMore Than TwoGroup");
            continue;
        }
        if (groups.size() != 1)
            continue;
        auto group = host::OpenAs<host::Group>(groups.front(), host::OpenMode::Read, false);
        if (!group)
            continue;
        made = true;
        // Two picked members of one group open that group twice; the search keeps each member
        // once, in the order first met.
        for (const host::ObjectId member : group->AllEntityIds())
            if (std::find(chosen.begin(), chosen.end(), member) == chosen.end())
                chosen.push_back(member);
    }
    if (!made)
        return;  // the current selection stays as it was
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst(chosen);
}

}  // namespace kxifc
