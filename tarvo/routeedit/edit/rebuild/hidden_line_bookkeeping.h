// The hidden-line bookkeeping of the parts a command moves: the breaks that involve a moving part
// are collected and undone before the move and redone after it, each crossing object only once
// however many parts move together. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::routeedit {

// The objects left out of the overlap collection (step 0); every object step 2 redoes joins it.
// Lives while the plug-in is loaded; the route move's accept step (AcceptRouteEditDrag) empties
// it when it ends.
host::ObjectIdList& HiddenLineExclusions();
// Set while a caller collects (step 0) for a whole set of parts in one loop: each collection
// then empties the exclusions first.
extern int HiddenLineBatchCollect;

}  // namespace tarvo::routeedit

// The bookkeeping around part, by step (the callers keep related and done for one move):
// 0 appends the program objects whose outlines cross the part's (not the part, not the
//   exclusions; nothing while hidden-line processing is off) to related, each id once;
// 1 undoes the hidden-line breaks of every related object, keeping their joints;
// 2 recomputes the hidden-line state of every related object not yet in done and not the part,
//   adding it to done, puts every related object among the exclusions, then recomputes the
//   part's own state last;
// any other step does nothing. Every mover runs 0 for each moving part, 1 once, moves the parts,
// then 2 for each moved part. 0 always.
// Called by the route move's accept step (AcceptRouteEditDrag, RedoMembersHiddenLines).
int RedoHiddenLinesAroundPart(int step, host::ObjectId part, host::ObjectIdList& related,
                              host::ObjectIdList& done);
