// The duct route engine's state object.
#include "tarvo/duct/state/duct_engine_state.h"

#include "tarvo/common/rebuild/rebuild_switches.h"

namespace tarvo::duct {

DuctEngineState& DuctEngine()
{
    static DuctEngineState state;
    return state;
}

void ResetDuctEngineState()
{
    DuctEngine() = DuctEngineState{};
    routeedit::HatchClipOff = 0;
}

}  // namespace tarvo::duct
