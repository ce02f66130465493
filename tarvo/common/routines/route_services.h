// Small services of the route-edit engine that other subsystems call too: a part's fitting
// version number by route kind and the symbol-scale test of the main edit. Main thread only.
#pragma once

#include "host/db/ids.h"

// The fitting version number by route kind: 1 the sixth KX_LINK field (with at least six), 2 the
// "VsNo:" item of KX_DUCTPARA (as the registered duct reader reads it; 0 without one), 4 the third
// KX_LINK field (with at least three); 0 otherwise.
int GetPartVsNo(host::ObjectId part, int routeKind);

namespace tarvo {

// The duct engine's reading of a duct part's version (DuctCore_GetVsNo), registered when the
// plug-in loads.
using DuctVersionReader = int (*)(host::ObjectId part);
void SetDuctVersionReader(DuctVersionReader reader);

}  // namespace tarvo

// 0 when the part's SSCL ends in "/1" (the text after its last "/" reads as 1) and the part has
// KX_LINK data; -1 otherwise.
int IsSymbolScaleOne(host::ObjectId part);
