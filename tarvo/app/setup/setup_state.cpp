// The set-up's module-wide state.
#include "tarvo/app/setup/setup_state.h"

namespace tarvo {

SetupState& DrawingSetupState()
{
    static SetupState state;
    return state;
}

void ResetSetupState()
{
    DrawingSetupState() = SetupState{};
}

}  // namespace tarvo
