// What a fitting rework keeps of the old fitting before it is replaced: the values the fitting
// geometry reads while the fitting of the new size is generated (DuctEngine().keptFitting).
// Main thread only.
#pragma once

#include "host/db/ids.h"

// Fills the kept fitting parameters from the fitting: its insertion point, then its KX_DUCTPARA
// items 複線PG: (code), 複線角度: (angle), VsNo:, W1: to H4:, S2: to S4: and Z2: to Z4:, read one
// after another through one text. The look-up leaves that text as it was when a key is missing,
// so a missing item takes the value of the item read before it (an empty text before the first
// one found). A fitting without a record keeps the insertion point alone, the values 0.
void DuctCore_LoadFittingParams(host::ObjectId fitting);
