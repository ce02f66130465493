// The one carry-over state of the linked-drawing code.
#include "tarvo/duct/linked/linked_carry_state.h"

#include "tarvo/duct/linked/linked_seams.h"

namespace tarvo::duct {

LinkedCarryState& LinkedCarry()
{
    static LinkedCarryState state;
    return state;
}

void ResetLinkedDrawingState()
{
    LinkedCarry() = LinkedCarryState{};
    ResetLinkedDrawingSeams();
}

}  // namespace tarvo::duct
