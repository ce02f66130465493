// Values the rework operations read from the records of the parts they change. Main thread only.
#pragma once

#include "host/db/ids.h"

// The integer of the part's KX_DUCTPARA item "材質:"; 0 when the item is missing or no number.
int GetDuctMaterialNo(host::ObjectId part);

// Walks the ids in order, skipping equipment, route pieces and stand symbols (duct part kinds 0,
// 1 and 5); each non-empty duct size text (GetPartSizeText, route kind 2) stores its integer in
// size, and the first non-zero one ends the walk. size keeps what it held when no fitting has a
// size text; returns size.
int GetFirstFittingSize(const host::ObjectIdList& ids, int& size);
