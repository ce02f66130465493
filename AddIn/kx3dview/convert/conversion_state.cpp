/*
 * Holds one insulation allowance in a function-local static, handed out by reference.
 */
#include "AddIn/kx3dview/convert/conversion_state.h"

namespace kx3d {

double& InsulationAllowance()
{
    static double allowance = 0.0;
    return allowance;
}

void ResetConversionState()
{
    InsulationAllowance() = 0.0;
}

}  // namespace kx3d
