// Making a route part's linetype and line weight (from its KX_LINK record) current in every open
// drawing, so that the next route drawn matches the part. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// Takes the linetype and line weight of the part's KX_LINK record (fields 8 and 9 when the duct
// palette draws double lines, else fields 6 and 7) and makes them current in every open
// document, each under its own lock. The values come from drawing data: a line weight that is
// not one a drawing takes, or a linetype that is neither in every open drawing nor in the
// standard linetype file (wildcards never match), changes nothing. 0; -1 when the record has
// fewer than ten fields (the split keeping the empty field after a closing "|") or a value is
// refused.
int DuctCore_ApplyLinkLineStyle(host::ObjectId id);

// Gives the part itself the linetype and line weight its KX_LINK record keeps for the drawing
// the part is in (fields 6 and 7 when its double-line flag, field 10, is 0, else 8 and 9), so
// that a route started on the part later takes the same pair as current. 0; -1 when the record
// has no flag "0" or "1" in field 10 (nothing changes) or the part refuses a value (a linetype
// the drawing lacks, a line weight it does not take), which leaves that value as it was.
int DuctCore_ShowLinkLineStyle(host::ObjectId id);

namespace tarvo::duct {

// Whether the linetype can be made current in every open drawing without loading anything but
// the standard linetype file's own definition of that name.
bool IsLoadableLinetype(const std::wstring& name);

}  // namespace tarvo::duct
