// The duct route engine's state object.
#include "tarvo/duct/state/duct_engine_state.h"

namespace tarvo::duct {

DuctEngineState& DuctEngine()
{
    static DuctEngineState state;
    return state;
}

void ResetDuctEngineState()
{
    DuctEngine() = DuctEngineState{};
}

}  // namespace tarvo::duct
