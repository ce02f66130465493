// Whether a route part ends a slope class: the riser fitting at the top of a drainage run.
#pragma once

#include "host/db/ids.h"

// 0 when the part's SSCL holds a "/" followed by joint number 1 and its KX_LINK view (field 5) is
// "03" or "04"; -1 otherwise.
int PipeComn_IsSlopeClassEnd(host::ObjectId part);
