// What a plan part's symbol shows: its view code (field 5 of KX_LINK, the mirror codes 21 to 24
// turned into their plain codes) and its placement angle in whole degrees.
#pragma once

#include "host/db/ids.h"

namespace kxisopipe {

// False when the entity has no KX_LINK record or fewer than six fields. Codes 21, 22, 23, 24
// become 4, 3, 5, 6: the record is rewritten, the reference turned by 180 degrees and its block's
// members turned back by 180 degrees about the block's origin, so the symbol looks the same.
bool GetPartViewCode(host::ObjectId part, int& code);

// The reference's rotation to the nearest whole degree (360 is 0); false for no block reference.
bool GetPartAngle(host::ObjectId part, int& degrees);

}  // namespace kxisopipe
