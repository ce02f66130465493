// Small services of the route-edit engine that other subsystems call too: a part's fitting
// version number by route kind and the symbol-scale test of the main edit. Main thread only.
#pragma once

#include "host/db/ids.h"

// The fitting version number by route kind: 1 the sixth KX_LINK field (with at least six), 2 the
// "VsNo:" item of KX_DUCTPARA, 4 the third KX_LINK field (with at least three); 0 otherwise.
int GetPartVsNo(host::ObjectId part, int routeKind);

// 0 when the part's SSCL ends in "/1" (the text after its last "/" reads as 1) and the part has
// KX_LINK data; -1 otherwise.
int IsSymbolScaleOne(host::ObjectId part);
