// The segment a plan symbol's line is given: start and end in block coordinates.
#pragma once

#include "host/geom/point_vector.h"

namespace tarvo::duct::plan {

struct SymbolSegment {
    host::Point3d start;
    host::Point3d end;
};

}  // namespace tarvo::duct::plan
