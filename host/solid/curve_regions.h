// The region maker: planar regions from the closed curves of a drawing, for extrusion and
// sweeping. Circles give exact discs; closed polylines (light-weight, 2D and 3D) give the area
// their vertices bound, arc segments followed by short chords.
#pragma once

#include "host/base/result.h"
#include "host/export.h"
#include "host/solid/solid_model.h"

#include <vector>

namespace host {

class Curve;

// The region the closed curve bounds. InvalidInput for an open curve, a degenerate one (a zero
// radius, fewer than three distinct points, points off one plane); NotApplicable for a kind
// the maker does not take (lines, ellipses, splines).
HOST_API Result<SolidRegion> RegionFromCurve(const Curve& curve);
// One region per curve, in order; the first failure is the answer (nothing made then).
HOST_API Result<std::vector<SolidRegion>> RegionsFromCurves(const std::vector<const Curve*>& curves);

}  // namespace host
