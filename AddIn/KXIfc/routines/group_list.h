// The group list of the route joining after an import: groups of object ids collected and merged
// in memory, then made groups of the drawing. Groups are numbered by position from 0.
#pragma once

#include "host/db/ids.h"

#include <vector>

namespace kxifc {

class GroupList {
public:
    // Appends an empty group; its number.
    int NewGroup();
    // Nothing for a number that is no group's.
    void AddToGroup(int group, host::ObjectId id);
    // The lowest number of a group holding the id; -1 when none does.
    int GroupOf(host::ObjectId id) const;
    // Appends the ids of `dissolve` to `keep` and removes `dissolve` (the groups behind it move
    // down by one). Nothing when either number is no group's or both are the same.
    void MergeGroups(int dissolve, int keep);
    // Each group becomes an anonymous, not selectable group of the working drawing.
    void MakeGroups() const;

    const std::vector<host::ObjectIdList>& Groups() const { return m_groups; }

private:
    bool IsGroup(int group) const { return group >= 0 && group < static_cast<int>(m_groups.size()); }
    std::vector<host::ObjectIdList> m_groups;
};

}  // namespace kxifc
