// The stub (髭) marks of a flexible-duct fitting: its fine-line members, styled by the main
// settings' [ｵﾌﾟｼｮﾝ] HIGE_LAYER once the fitting is in the drawing. Main thread only.
#pragma once

#include "host/db/ids.h"

// While the engine's stub flag is on and HIGE_LAYER's first field is a number of 0 or more, every
// member of the part's block on the fine-line layer (KXSLENDER_LAYER) takes the option's fields:
// that number as its colour, then the line weight and the line type when given (a line type the
// drawing lacks is left out). The number of members changed; 0 when the flag is off, the option
// gives no such number or the part is no block reference.
int KDuctCore_MoveStubMembers(host::ObjectId part);
