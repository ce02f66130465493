// The current fitting size set and its saved copy.
#include "tarvo/duct/core/fitting_size_set.h"

#include "tarvo/duct/core/duct_engine_state.h"

namespace tarvo::duct {
namespace {

// A negative value leaves the kept one.
template <class T>
void SetWhenNotNegative(T& kept, T value)
{
    if (value >= 0)
        kept = value;
}

}  // namespace

const FittingSizeSet& CurrentFittingSizes()
{
    return DuctEngine().fittingSizeSet;
}

}  // namespace tarvo::duct

void DuctCore_SetFittingParams(double widthA, double widthB, double heightA, double heightB,
                               double diameterB, double diameterA, double rise)
{
    tarvo::duct::FittingSizeSet& set = tarvo::duct::DuctEngine().fittingSizeSet;
    set.widthA = widthA;
    set.widthB = widthB;
    set.heightA = heightA;
    set.heightB = heightB;
    set.diameterB = diameterB;
    set.diameterA = diameterA;
    set.rise = rise;
}

void DuctCore_SaveFittingParams()
{
    tarvo::duct::DuctEngineState& state = tarvo::duct::DuctEngine();
    state.savedFittingSizeSet = state.fittingSizeSet;
}

void DuctCore_RestoreFittingParams()
{
    tarvo::duct::DuctEngineState& state = tarvo::duct::DuctEngine();
    state.fittingSizeSet = state.savedFittingSizeSet;
}

void DuctCore_SetSlotAndSizes(int slot, double widthA, double widthB, double heightA,
                              double heightB, double diameterA, double diameterB)
{
    using tarvo::duct::SetWhenNotNegative;
    tarvo::duct::DuctEngineState& state = tarvo::duct::DuctEngine();
    SetWhenNotNegative(state.ductParaSlot, slot);
    tarvo::duct::FittingSizeSet& set = state.fittingSizeSet;
    SetWhenNotNegative(set.widthA, widthA);
    SetWhenNotNegative(set.widthB, widthB);
    SetWhenNotNegative(set.heightA, heightA);
    SetWhenNotNegative(set.heightB, heightB);
    SetWhenNotNegative(set.diameterA, diameterA);
    SetWhenNotNegative(set.diameterB, diameterB);
}

void DuctCore_SetSizeSetA(double width, double height, double diameter)
{
    tarvo::duct::FittingSizeSet& set = tarvo::duct::DuctEngine().fittingSizeSet;
    set.widthA = width;
    set.heightA = height;
    set.diameterA = diameter;
}

void DuctCore_SetSizeSetB(double width, double height, double diameter)
{
    tarvo::duct::FittingSizeSet& set = tarvo::duct::DuctEngine().fittingSizeSet;
    set.widthB = width;
    set.heightB = height;
    set.diameterB = diameter;
}

double DuctCore_GetCurrentD2()
{
    return tarvo::duct::CurrentFittingSizes().diameterB;
}
