// The engine reset at the start of a duct route. Main thread only.
#pragma once

namespace tarvo::duct {

// What the drag start and reconstruct callbacks reset in the engine at the start of a route: the
// route record (ResetRouteStateForStart), the fitting parameter lists, the adjustment flag, the
// riser flags, the first-point flag, the side offset preset and what the route commit keeps; the
// symbol length becomes 200.
void ResetEngineForRouteStart();

}  // namespace tarvo::duct
