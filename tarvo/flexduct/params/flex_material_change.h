// The material change of a flexible-duct part's parameter list (the palette's change command):
// the duct fittings' change (tarvo/duct/params/fitting_material_change.h) under the
// flexible-duct rules: no "ELBRL:" item, keys read and set ignoring case. Main thread only.
#pragma once

#include "host/db/ids.h"

// Rewrites the part's KX_DUCTPARA record for material and stores it (display refreshed) when it
// changed. A part without a record, and a round elbow given a material without a layout (not 0,
// 1 or 2), are left as they are.
void KDuctCore_ChangeMaterialPara(int material, host::ObjectId part);
