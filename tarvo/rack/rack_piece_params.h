// The parameters of cable-rack pieces, addressed with the key vocabulary of the duct fittings
// ("W1:", "A2:", "VsNo:" ...): where each key lives on a rack piece (KX_LINK fields, the size lists
// SSP1 and SSP2 of KX_ATTR, the block rotation), the reader that resolves a key, and the small
// operations built on it. Nothing is cached: every call reads the piece again. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <string>

namespace tarvo::rack {

// Resolves one key; value is assigned only when the key has a source on the piece and the source
// is there (callers pass an empty text):
//   "複線PG:" KX_LINK field 3; "VsNo:" field 2; "CRSA:" field 6; "CRSU:" and "CRSD:" field 7;
//   "W1:", "H1:", "W2:", "H2:", "W3:", "H3:" numbers 1 to 6 of SSP1;
//   "A2:" number 1 of SSP2, "90" when SSP2 is missing, empty or holds no number; "S2:" the same
//   number without the fallback;
//   "複線角度:" the block rotation in degrees, not normalised ("%f").
// Any other key ("Z2:" among them) yields nothing. True when value was assigned.
bool GetRackPartParam(host::ObjectId piece, const std::wstring& key, std::wstring& value);

// Reads a whole attribute item ("SSP1|200.0 100.0|...") into at most six fields: the list (the
// item's second field) cut at runs of blanks, in order. The number of fields filled; 0 for an
// empty list. Lists written with "%-5.1f" per number read back to the same numbers.
int ParseRackSizeList(const std::wstring& item, std::array<std::wstring, 6>& fields);

// The fitting code ("複線PG:"); empty without one.
std::wstring GetRackFittingCode(host::ObjectId piece);
// The view number ("VsNo:") as a number; 0 without one.
int GetRackViewNumber(host::ObjectId piece);
// The block rotation in degrees plus the offset, brought into 0 to below 360 by one subtraction
// or addition of 360. False when the piece is no block reference (angle untouched).
bool GetRackPartRotation(host::ObjectId piece, double offsetDeg, double& angleDeg);

// Writes one size ("W1:" ... "H3:") into the piece's SSP1 list, each number "%-5.1f", the list
// made as long as the key needs. False for another key or a piece that cannot be written.
bool SetRackPartSize(host::ObjectId piece, const std::wstring& key, double value);

// For fitting kinds 100 to 107 in view 1 or 2 at an angle off the axes (none of 0, 90, 180, 270,
// 360): W1 and W2, and H1 and H2, change places on the piece and the result is 1. Otherwise
// nothing changes and the result is 0.
int SwapRackFittingSizes(host::ObjectId piece, int fittingKind, int viewNumber, double angleDeg);

// Whether the elbow is turned so that its sizes cross: for the elbow codes LJD120, LJD121,
// LJD126, LJD127, LJD12B, LMJD12A, LJD121K, LJD127K, LJD12BK and LJD120T (caseless), W2 = H1 and
// W1 = H2 and W1 != W2; the last condition is dropped for the view letters "B" and "D". False for
// any other code.
bool IsTwistedSizeElbow(host::ObjectId piece, const std::wstring& viewLetter);

}  // namespace tarvo::rack
