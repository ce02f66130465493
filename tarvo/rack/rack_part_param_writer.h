// The writing side of the rack piece parameters: one named value into the place GetRackPartParam
// reads it from (KX_LINK fields, the size lists SSP1 and SSP2 of KX_ATTR, the block rotation).
// Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::rack {

// Writes value under key:
//   "VsNo:" KX_LINK field 2 and "複線PG:" field 3: only the fields the record has are rebuilt, so
//   a record too short for the field is written back unchanged;
//   "CRSA:" field 6, "CRSU:" and "CRSD:" field 7: the record is padded with empty fields to eight,
//   and fields beyond the eighth are kept;
//   "W1:" ... "H3:" the number at the key's place in SSP1, "A2:" and "S2:" the first number of
//   SSP2: a place beyond the numbers the list holds is not added, and a piece without the list is
//   left as it is;
//   "複線角度:" the block rotation in degrees (result -1).
// 0 when a KX_LINK or KX_ATTR key was handled; -1 for a KX_LINK key on a piece without a KX_LINK
// record, the rotation key and any other key.
int SetRackPartParam(host::ObjectId piece, std::wstring key, std::wstring value);

}  // namespace tarvo::rack
