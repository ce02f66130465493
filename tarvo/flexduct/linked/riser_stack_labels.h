// The riser marks of a flexible-duct riser stack in the plan: the marks and stacked parts at one
// plan point gathered and ordered by height, their heights and rise texts reassigned (further
// marks made as copies of the first when the stack needs more), and the hidden lines where a
// riser mark stands on a slope or standpipe symbol. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// The stack kind of a part by its block name: 1 a riser mark ("RBS-"), 2 an upward slope symbol
// ("RBSLU-"), 3 a downward one ("RBSLD-"), 4 a bend symbol ("RBHP-", "RB-"), 5 equipment
// ("KK-"), 0 anything else.
int KDuctCore_GetStackKind(host::ObjectId id);

// out := the ids of in without repeats, ordered by S401 (lowest first; equal heights keep their
// order).
void KDuctCore_SortByHeight(const host::ObjectIdList& in, host::ObjectIdList& out);

// Gathers the riser marks and stacked parts at the riser mark start[0] (members of group within
// 0.1 of it; equipment with a connection point there while a riser end is being added or the
// equipment-riser mode is on), orders both lists by height, relabels the stack and records it
// for the 3D view. start is emptied. 1 when start[0] is a riser mark, else 0 (nothing changed).
int KDuctCore_RebuildRiserStack(host::ObjectId group, host::ObjectIdList& start,
                                host::ObjectIdList& marks, host::ObjectIdList& others);

// Assigns heights and rise texts to the ordered marks from the ordered other parts of the stack
// at point; marks beyond those in hand are made as copies of the first mark and added to group
// (and to marks).
void KDuctCore_LabelRiserStack(host::ObjectId group, const host::Point3d& point,
                               host::ObjectIdList& marks, const host::ObjectIdList& others);

// The write step of the labelling: into the mark at index (a new copy of the first mark when
// index is past the marks in hand) the rise text and the height text as asked; index advances
// and inHand follows the list's length when a mark was made.
void KDuctCore_WriteStackHeight(int& index, int& inHand, host::ObjectId group,
                                host::ObjectIdList& marks, const std::wstring& rise,
                                bool writeRise, const std::wstring& height, bool writeHeight);

namespace tarvo::duct {

// One cut of the hidden lines at a riser mark: lower is cut under cover.
struct RiserSymbolCut {
    host::ObjectId cover;
    host::ObjectId lower;
};

// The cuts KDuctCore_HideAtRiserSymbol makes for the route, in the order it makes them.
std::vector<RiserSymbolCut> RiserSymbolCuts(int flag, int index, const host::ObjectIdList& route);

}  // namespace tarvo::duct

// The hidden lines where a riser mark of the route stands on a slope or standpipe symbol: with
// the flag looking back from position index, without it at the route's start.
void KDuctCore_HideAtRiserSymbol(int flag, int index, const host::ObjectIdList& route);
