// Start heights and rises of imported rectangular duct pieces matched to the neighbour a riser
// is joined to, with the attribute writer of the rebuilds and the piece classifier the matching
// decides by.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxifc {

// The piece's start height ("S401") or rise ("S304") changed so that it meets the neighbour's
// start height. 0; -1 when either is not rectangular ("S016" not "KAKU").
int MatchRectDuctHeights(host::ObjectId piece, host::ObjectId neighbour);

// Replaces the value of the attribute ID in the object's KX_ATTR record and writes it back with
// a display refresh; an ID that is not there is not added. 0, or -1 when nothing was written.
int SetAttributeValue(host::ObjectId id, const std::wstring& attributeId,
                      const std::wstring& value);

// The class of a piece by the part name of its block: 0 "KK", 1 "RT", 2 to 14 and 51 to 53 the
// kinds of "RB" pieces, 999 an "RB" piece of no known kind, -1 anything else.
int ClassifyPiece(host::ObjectId id);

}  // namespace kxifc
