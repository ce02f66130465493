/*
 * Keeps the state in one function-local static, built at first use and reset by assignment, so
 * references to it survive a reset.
 */
#include "AddIn/3DStep/app/step_state.h"

namespace step {

namespace {

StepState& StepHolder()
{
    static StepState state;
    return state;
}

}  // namespace

StepState& Step()
{
    return StepHolder();
}

void ResetStep()
{
    StepHolder() = StepState{};
}

}  // namespace step
