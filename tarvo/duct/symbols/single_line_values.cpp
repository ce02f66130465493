// The engine values of the single-line symbols.
#include "tarvo/duct/symbols/single_line_values.h"

#include "tarvo/app/plugin_settings.h"
#include "tarvo/duct/core/duct_engine_state.h"

#include <cstddef>

using tarvo::duct::DuctEngine;

int DuctCore_GetElbowSide()
{
    return DuctEngine().elbowSide;
}

void DuctCore_SetHopperSize(int index, double size)
{
    if (index >= 0 && index < static_cast<int>(DuctEngine().hopperSizes.size()))
        DuctEngine().hopperSizes[static_cast<std::size_t>(index)] = size;
}

double DuctCore_GetHopperSize(int index)
{
    if (index < 0 || index >= static_cast<int>(DuctEngine().hopperSizes.size()))
        return 0.0;
    return DuctEngine().hopperSizes[static_cast<std::size_t>(index)];
}

int DuctCore_SetReducerSymbolSizes()
{
    auto& state = DuctEngine();
    if (tarvo::Settings().ormundCustomer) {
        state.reducerBigEnd = 12.0;
        state.reducerLength = 14.0;
        state.reducerOverallLength = 15.0;
        state.reducerSmallEnd = 12.0;
        state.transitionFirstEnd = 12.0;
        state.transitionSecondEnd = 6.0;
        state.transitionLength = 12.0;
        return 6;
    }
    state.reducerBigEnd = 160.0;
    state.reducerLength = 138.564064606;
    state.reducerOverallLength = 150.0;
    state.reducerSmallEnd = 120.0;
    state.transitionFirstEnd = 200.0;
    state.transitionSecondEnd = 100.0;
    state.transitionLength = 200.0;
    return 100;
}

ReducerSymbolSizes DuctCore_GetReducerSymbolSizes()
{
    const auto& state = DuctEngine();
    return {state.reducerBigEnd,      state.reducerLength,       state.reducerOverallLength,
            state.reducerSmallEnd,    state.transitionFirstEnd,  state.transitionSecondEnd,
            state.transitionLength};
}
