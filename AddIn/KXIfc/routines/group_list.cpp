/*
 * Collects object ids in numbered lists in memory and turns the lists into drawing groups in a
 * final step. A number is just a position in m_groups, so a merge can make numbers held by a
 * caller stale.
 */
#include "AddIn/KXIfc/routines/group_list.h"

#include "AddIn/KXIfc/routines/entity_groups.h"

#include <algorithm>

namespace kxifc {

int GroupList::NewGroup()
{
    m_groups.emplace_back();
    return static_cast<int>(m_groups.size()) - 1;
}

void GroupList::AddToGroup(int group, host::ObjectId id)
{
    if (IsGroup(group))
        m_groups[static_cast<std::size_t>(group)].push_back(id);
}

int GroupList::GroupOf(host::ObjectId id) const
{
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        if (std::find(m_groups[i].begin(), m_groups[i].end(), id) != m_groups[i].end())
            return static_cast<int>(i);
    return -1;
}

void GroupList::MergeGroups(int dissolve, int keep)
{
    // The source would merge a group into itself and lose it; a merge needs two groups.
    if (!IsGroup(dissolve) || !IsGroup(keep) || dissolve == keep)
        return;
    host::ObjectIdList& from = m_groups[static_cast<std::size_t>(dissolve)];
    host::ObjectIdList& into = m_groups[static_cast<std::size_t>(keep)];
    into.insert(into.end(), from.begin(), from.end());
    // The erase comes last because it shifts the lists behind it and ends the use of both
    // references. With three groups, merging 0 into 2 leaves the joined list at number 1.
    m_groups.erase(m_groups.begin() + dissolve);
}

void GroupList::MakeGroups() const
{
    for (const host::ObjectIdList& ids : m_groups) {
        const host::ObjectId group = NewAnonymousGroup();
        if (!group.IsNull())
            (void)AppendIdsToGroup(group, ids);
    }
}

}  // namespace kxifc
