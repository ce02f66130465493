// The flexible-duct route engine's state object.
#include "tarvo/flexduct/kduct/kduct_state.h"

namespace tarvo::duct::flex {

KDuctEngineState& KDuctEngine()
{
    static KDuctEngineState state;
    return state;
}

void ResetKDuctEngineState()
{
    KDuctEngine() = KDuctEngineState{};
}

}  // namespace tarvo::duct::flex
