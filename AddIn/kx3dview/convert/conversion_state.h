// The conversions' process-wide state: the insulation allowance of the part converted last,
// written by the conversions and read by the 3D builder for that part right after. Main thread
// only; the add-in's process-state reset clears it.
#pragma once

namespace kx3d {

double& InsulationAllowance();
void ResetConversionState();

}  // namespace kx3d
