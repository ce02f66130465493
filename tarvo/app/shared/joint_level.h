// The level change at a route joint: a part J between route pieces P1 and P2 whose levels
// disagree. Decides the part to start from, the part to stop at and the level, changes the
// route's height through the add-in interface's route search and height change (looked up by
// name in the plug-in; without them nothing is changed or sent) and starts KX_ROOT_EDIT on the
// joint. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <optional>

// parts: exactly J, P1, P2 (any other count does nothing); excluded: ids the searches ignore.
void KxceComn_ChangeJointLevel(const host::ObjectIdList& parts,
                               const host::ObjectIdList& excluded);

// Keeps in ids only the route symbols (part class 2 to 6) that, within their route group and
// apart from the excluded ids, touch a part of class 1 to 6; the excluded ids go too.
void KxceComn_FilterJointRoots(host::ObjectIdList& ids, const host::ObjectIdList& excluded);

namespace tarvo {

// What the level change decides before it searches.
struct JointLevelPlan {
    host::ObjectId start;
    host::ObjectId stop;  // null: no stop part
    double level = 0;
};
// The decision for J, P1 and P2; none when no start part is decided.
std::optional<JointLevelPlan> PlanJointLevel(host::ObjectId joint, host::ObjectId p1,
                                             host::ObjectId p2, const host::ObjectIdList& excluded);

}  // namespace tarvo
