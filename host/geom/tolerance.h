// How close two points or vectors must be to count as equal, with one process-wide default that
// every comparison uses unless the caller passes its own.
#pragma once

#include "host/export.h"

namespace host {

struct Tolerance {
    double equalPoint = 1e-10;   // largest distance between points taken as equal (drawing units)
    double equalVector = 1e-12;  // largest difference between vectors (and between unit vectors)
};

// The default used by every comparison that takes no tolerance. Main thread only, like every host
// call; a set value stays until the next SetTolerance.
HOST_API const Tolerance& GetTolerance();
HOST_API void SetTolerance(const Tolerance& tol);

}  // namespace host
