// The process-wide default tolerance.
#include "host/geom/tolerance.h"

namespace host {

namespace {
// Owned here so every module linking the host library shares one default.
Tolerance g_tolerance;
}  // namespace

const Tolerance& GetTolerance() { return g_tolerance; }

void SetTolerance(const Tolerance& tol) { g_tolerance = tol; }

}  // namespace host
