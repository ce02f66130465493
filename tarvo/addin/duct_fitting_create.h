// The add-in interface's duct fittings: one fitting placed at a point from the caller's shape
// code, representation, system, material, rotation and shape parameters, drawn by the duct
// engine's fitting dispatch into a plan symbol block, with its KX_LINK, KX_ATTR and KX_DUCTPARA
// records. The engine's current sizes and parameters come back as they were. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::addin {

struct DuctFittingOrder {
    std::wstring code;  // the shape code as given ("LJD420_90", ...)
    int systemCode = 0;
    int representation = 0;  // 1 to 6
    host::Point3d point;
    double rotationDeg = 0.0;
    std::vector<double> parameters;  // at most the first 30 are used
    int material = 0;
};

// What MakeDuctFitting came to.
struct FittingOutcome {
    int result = -1;                   // 0, or -1 refused
    std::optional<host::ObjectId> id;  // the fitting, when it was kept
};

// -1, with the drawing as it was: a representation outside 1 to 6, a shape the generator refuses,
// no free block name, no attribute table for the code (or one whose name would leave the parts
// library). 0 without an id when the code has no parameter builder (the fitting is erased again);
// 0 with the id otherwise. Every block definition made for a fitting that is not kept is erased.
FittingOutcome MakeDuctFitting(const DuctFittingOrder& order);

}  // namespace tarvo::addin
