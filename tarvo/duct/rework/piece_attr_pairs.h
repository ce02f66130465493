// Attribute rewrites of a reworked piece: value pairs replaced in its KX_ATTR record with its
// hidden lines redone, and the raise of its mounting height. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// pairs alternates attribute ids and values; each value replaces that attribute's value when the
// record has it (absent attributes are not added, a trailing id without a value is ignored). The
// record is written back and the hidden lines of the object and of the route parts overlapping
// it are redone. The write's result; -1 when the object has no KX_ATTR record.
int DuctCore_SetAttrPairs(host::ObjectId id, const host::StringList& pairs);

// S401 raised by deltaMm and written with the set decimals (halves away from zero; with 0
// decimals the fraction is cut), SELV moved with it when elevations are shown (customer variant
// RVM or EL_ROUTE on), then the piece's hidden lines recomputed at the new height.
void DuctCore_RaisePieceHeight(host::ObjectId piece, double deltaMm);

namespace tarvo::duct {

// The pairs that set a part's height: S401 = height, and where elevations are shown (customer
// variant RVM or EL_ROUTE on) SELV = the floor level of source plus height.
host::StringList HeightAttrPairs(host::ObjectId source, const std::wstring& height);

// Undoes the breaks of the object and of the parts of its hidden-line group overlapping it, then
// lets the object cut again: a changed record or shape can change which part lies above.
void RedoHiddenLines(host::ObjectId id);

}  // namespace tarvo::duct
