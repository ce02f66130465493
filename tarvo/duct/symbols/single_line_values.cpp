// The engine values of the single-line symbols.
#include "tarvo/duct/symbols/single_line_values.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <cstddef>

using tarvo::duct::DuctEngine;

// Gives the symbol code access to values held in the shared engine state: the elbow side, the
// numbered size slots and the reducer and transition sizes. Setters overwrite that one state, so a
// getter returns whatever was stored last, and sizes must be set before a symbol that reads them
// is built.
int DuctCore_GetElbowSide()
{
    return DuctEngine().elbowSide;
}

void DuctCore_SetHopperSize(int index, double size)
{
    // An index outside the array is ignored without notice; the getter answers 0.0 for the same
    // index.
    if (index >= 0 && index < static_cast<int>(DuctEngine().hopperSizes.size()))
        DuctEngine().hopperSizes[static_cast<std::size_t>(index)] = size;
}

double DuctCore_GetHopperSize(int index)
{
    if (index < 0 || index >= static_cast<int>(DuctEngine().hopperSizes.size()))
        return 0.0;
    return DuctEngine().hopperSizes[static_cast<std::size_t>(index)];
}

namespace {

constexpr ReducerSymbolSizes kNormalSizes{160.0, 138.564064606, 150.0, 120.0, 200.0, 100.0, 200.0};
constexpr ReducerSymbolSizes kOrmundSizes{12.0, 14.0, 15.0, 12.0, 12.0, 6.0, 12.0};

}  // namespace

int DuctCore_SetReducerSymbolSizes()
{
    // One setting picks both the size set and the returned number, so the two always belong
    // together.
    const bool reduced = tarvo::Settings().ormundCustomer;
    const ReducerSymbolSizes& sizes = reduced ? kOrmundSizes : kNormalSizes;
    auto& state = DuctEngine();
    state.reducerBigEnd = sizes.bigEnd;
    state.reducerLength = sizes.length;
    state.reducerOverallLength = sizes.overallLength;
    state.reducerSmallEnd = sizes.smallEnd;
    state.transitionFirstEnd = sizes.transitionFirstEnd;
    state.transitionSecondEnd = sizes.transitionSecondEnd;
    state.transitionLength = sizes.transitionLength;
    return reduced ? 6 : 100;
}

ReducerSymbolSizes DuctCore_GetReducerSymbolSizes()
{
    const auto& state = DuctEngine();
    // The values are matched to the struct by position, so their order must follow its field
    // order.
    return {state.reducerBigEnd,      state.reducerLength,       state.reducerOverallLength,
            state.reducerSmallEnd,    state.transitionFirstEnd,  state.transitionSecondEnd,
            state.transitionLength};
}

void DuctCore_SetMainLegSize(double width, double height, double diameter)
{
    // The main leg uses the even slots and the branch leg the odd ones. All three are overwritten
    // on each call, so a zero argument replaces an earlier size.
    DuctCore_SetHopperSize(2, width);
    DuctCore_SetHopperSize(4, height);
    DuctCore_SetHopperSize(0, diameter);
}

void DuctCore_SetBranchLegSize(double width, double height, double diameter)
{
    DuctCore_SetHopperSize(3, width);
    DuctCore_SetHopperSize(5, height);
    DuctCore_SetHopperSize(1, diameter);
}
