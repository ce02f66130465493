// The flexible-duct drag's rise states.
#include "tarvo/flexduct/kduct/kduct_rise_states.h"

#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"

namespace tarvo::duct::flex {

// Gives access to the rise fields of the one shared drag state. The scope saves riseFirst before
// setting it to 1, and the readers report whatever the state holds at the call.
KDuctRiseFirstScope::KDuctRiseFirstScope() : m_kept(KDuctDragSetupState().drag.riseFirst)
{
    KDuctDragSetupState().drag.riseFirst = 1;
}

KDuctRiseFirstScope::~KDuctRiseFirstScope()
{
    // Restoring the kept value instead of 0 keeps the state on when a nested scope ends.
    KDuctDragSetupState().drag.riseFirst = m_kept;
}

}  // namespace tarvo::duct::flex

int KDuctCore_GetRiseFirst()
{
    return tarvo::duct::flex::KDuctDragSetupState().drag.riseFirst != 0 ? 1 : 0;
}

int KDuctCore_GetRiseSecond()
{
    return tarvo::duct::flex::KDuctDragSetupState().drag.riserFlag != 0 ? 1 : 0;
}

void KDuctCore_GetRiseDropMode(int& m1, int& m2)
{
    const tarvo::duct::flex::KDuctDragState& drag = tarvo::duct::flex::KDuctDragSetupState().drag;
    m1 = drag.levelChangeDirection;
    m2 = drag.levelChangeCountdown;
}
