// Hiding the lower of every overlapping pair of a set of route pieces and parts (KX_ROOT_HIDE):
// the pair's order by height, the direction rules of the hidden-line conditions and the
// laying-place order of wiring decide which one passes beneath; it is cut under the other and
// gets marks and break marks at the covered stretch.
#pragma once

#include "host/db/ids.h"

#include <optional>

// The reduced direction of a whole-degree angle under a direction condition: 1 (vertical) the
// deviation from vertical, −90 to 89; 2 (horizontal) the deviation from horizontal.
int HideDirectionDeviation(int condition, int degrees);

// What was done to one pair (a, b), a not lower than b.
struct RouteHidePairResult {
    host::ObjectId lower;  // the piece drawn hidden; null when the pair was left as it was
    bool breakMarks = false;
};
// Works one pair: skipped when their outlines do not overlap; two route pieces follow the
// direction rules of a's route kind (the equal-height and laying-place tails first), others and
// pairs those rules pass on the laying places of wiring, else their heights.
RouteHidePairResult HideRoutePair(host::ObjectId a, host::ObjectId b);

// Sorts the objects carrying KX_LINK by height, highest first, and works every pair in one undo
// group under the progress meter "隠線中...". False when none carries KX_LINK (nothing is done).
bool HideRoutesOf(const host::ObjectIdList& objects);

// KX_ROOT_HIDE: repeats a selection of program entities (nothing selected: the whole drawing
// after "図面全体で宜しいですか") and hides its pairs, until the user cancels or answers No.
void RootHideCommand();
