// Swapping upper and lower wherever selected route pieces already cross with a hidden stretch
// (KX_HIDE_CHANGE).
#pragma once

#include "host/db/ids.h"

#include <utility>
#include <vector>

// (hidden, upper) for every pair of ids, in selection order, that crosses (the axes meet on one
// of the two pieces within 0.5) where one of them shows a hidden stretch: the hidden member is the
// one with a stretch whose box strictly holds the crossing, the first of the pair tried first.
// Pairs without a stretch, without such a crossing or whose crossing lies in no stretch are left
// out.
std::vector<std::pair<host::ObjectId, host::ObjectId>> HiddenCrossingPairs(
    const host::ObjectIdList& ids);

// Swaps each pair: the hidden member is restored at the crossing and the upper one drawn hidden
// under it, with marks of the mark type in use and break marks. The number of pairs swapped.
std::size_t SwapHiddenCrossings(const host::ObjectIdList& ids);

// KX_HIDE_CHANGE: one selection of program entities, its hidden crossings swapped.
void HideChangeCommand();
