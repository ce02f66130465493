// Route joining and route-group maintenance: joining a part into a route, the connection test,
// grouping the ungrouped route parts of the whole drawing, attaching them to their neighbours'
// groups, the group audit and the debug merge of route groups. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace tarvo {

// KX_ROOT_JOINT: two picked program objects; a part joins a route piece's groups and, for pipes
// and ducts, the piece is rebuilt to end at the part.
void RootJoint();
// KX_SPJOINT: whether the second of two program objects touches the first.
void SpJoint();
// KX_GROUP_MAKE: route groups for every route part that belongs to no group.
void GroupMake();
// KX_GROUP_APED: each ungrouped route part joins the groups of the parts it touches.
void GroupAped();
// KX_GROUP_TEST: audits the anonymous groups: ungrouped parts and unreadable members are taken
// out, members that lost their group's reactor get it back.
void GroupTest();
// KXGM: merges the route groups of the picked parts into one.
void GroupMerge();

// Elapsed time between two readings of the user timer (in days) split as the messages print it.
struct ElapsedTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};
ElapsedTime ElapsedBetween(double startDays, double endDays);

}  // namespace tarvo
