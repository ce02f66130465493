// Where a riser stand beside a tee symbol is placed in the plan: its offset from the tee by the
// section direction and the tee's representation. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

// offset = the vector of length Z2 (item "Z2:") turned by the part's rotation in whole degrees
// (0 (0, Z2), 90 (-Z2, 0), 180 (0, -Z2), 270 (Z2, 0)) for a tee symbol (part kind 3) or a riser
// tee (detail kind 52) when directionCode is "A" and VsNo is 5 or 6, or directionCode is "B",
// "C" or "D" and VsNo is 1 to 6. Zero for any other part, code, VsNo or rotation.
void DuctCore_GetRiserOffset(host::ObjectId part, const std::wstring& directionCode,
                             host::Vector3d& offset);
