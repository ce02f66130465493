// Quick select inside a running selection: the user picks samples one at a time and the objects
// similar to them are collected for that selection, which then takes them as picks of its own.
#pragma once

#include "host/db/ids.h"

namespace kxtool {

// Asks "\nKorvex ｵﾌﾞｼﾞｪｸﾄ選択:" until Enter: each picked program object (one with KX_LINK) is a
// sample, highlighted while the picking lasts unless it is in excluded; others are passed over.
// Then appends the objects similar to the samples (excluded left out) to collector. Cancel
// (-5002, nothing collected), 5100 when no sample was picked, 0 after the hand-over.
int CollectSimilar(host::ObjectIdList& collector, const host::ObjectIdList& excluded);

// Puts a pick of each object at the front of the input, so that the selection prompt reading it
// next takes them as the user's picks (its filters see them as they see any pick).
void InjectPicks(const host::ObjectIdList& ids);

}  // namespace kxtool
