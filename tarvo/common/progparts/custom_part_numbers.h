// The customer part number SPNO of a part: from its size table, or re-mapped through the
// customer settings "<system folder>\Custom\mv.ini". Main thread only; no messages.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

// 1 for a route piece, a kind-7 symbol or a program part (nothing done). Otherwise, with SSIZ
// set, the size table's column 1 of the first row whose column 0 equals SSP1 (case ignored)
// becomes SPNO: in records when given, else in the part's KX_ATTR. 0 (also when nothing matched).
int KxceComn_SetSpecNoFromSizeTable(host::ObjectId part, host::StringList* records);
// For the parts KxceComn_SetSpecNoFromSizeTable leaves alone, and only without records: SPNO
// re-mapped by the model name and size key sections of mv.ini and written back to KX_ATTR.
void KxceComn_ApplyCustomSpec(host::ObjectId part, host::StringList* records);
