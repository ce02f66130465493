/*
 * Holds one function-local static, built on first use; a reset assigns over it, so references stay
 * valid.
 */
#include "AddIn/Steel3D/steel_state.h"

namespace steel3d {

namespace {

SteelState& SteelStateHolder()
{
    static SteelState state;
    return state;
}

}  // namespace

SteelState& Steel3D_State()
{
    return SteelStateHolder();
}

void Steel3D_ResetState()
{
    SteelStateHolder() = SteelState{};
}

}  // namespace steel3d
