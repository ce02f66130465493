// A region swept straight along a vector where it lies: the solid of a plate or a tread that
// slants, its sides running along the vector rather than along the region's normal.
#pragma once

#include "host/base/result.h"
#include "host/export.h"
#include "host/solid/solid_model.h"

namespace host {

// The region moved along the vector (its length and direction both from the vector) sweeps the
// solid. InvalidInput for a vector that is zero, not finite or lies in the region's plane.
HOST_API Result<SolidModel> SweepRegionAlong(const SolidRegion& region, const Vector3d& along);

}  // namespace host
