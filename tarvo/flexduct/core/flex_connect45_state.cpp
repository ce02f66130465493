// The 45-degree connection state readers.
#include "tarvo/flexduct/core/flex_connect45_state.h"

#include "tarvo/flexduct/kduct/kduct_state.h"

namespace {

// Translates the engine's shared 45-degree connection state into the numbers the placers take.
constexpr int kConnect45FirstSegment = 2;

}  // namespace

int KDuctCore_GetConnect45Offset(int& out)
{
    const auto& state = tarvo::duct::flex::KDuctEngine();
    // Direction 0 leaves out as the caller set it, and the return value is 0 either way, so out
    // needs a starting value.
    if (state.connect45Dir != 0)
        out = state.connect45Dir - 3;
    return 0;
}

int KDuctCore_GetConnect45Side(int& out, int& flag)
{
    const auto& state = tarvo::duct::flex::KDuctEngine();
    if (state.connect45Dir != 0)
        out = state.connect45Dir - 1;
    // Unlike out, flag is written even when the direction is 0.
    flag = state.connect45Phase != kConnect45FirstSegment ? 1 : 0;
    return 0;
}
