// KX_PLOT_AECGROUPING: the picked objects leave the groups they were in and form one new,
// selectable anonymous group. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace aecmember {

// The objects' groups deleted, then one new group of all of them, selectable; its id, null when
// the list is empty or the group cannot be made.
host::ObjectId GroupObjects(const host::ObjectIdList& objects);
// The body of KX_PLOT_AECGROUPING: a selection with the host's default prompt, then GroupObjects.
void AecMember_GroupObjects();

}  // namespace aecmember
