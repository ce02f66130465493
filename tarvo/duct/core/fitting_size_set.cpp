// The current fitting size set and its saved copy.
#include "tarvo/duct/core/fitting_size_set.h"

#include "tarvo/duct/state/duct_engine_state.h"

#include <utility>

namespace tarvo::duct {
namespace {

// A negative value leaves the kept one.
template <class T>
void SetWhenNotNegative(T& kept, T value)
{
    if (value >= 0)
        kept = value;
}

// The member of the index DuctCore_SetCurrentSize takes; null for any other index.
double* SizeAtIndex(FittingSizeSet& set, int index)
{
    switch (index) {
        case 0: return &set.diameterA;
        case 1: return &set.diameterB;
        case 2: return &set.widthA;
        case 3: return &set.widthB;
        case 4: return &set.heightA;
        case 5: return &set.heightB;
        default: return nullptr;
    }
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

void DuctCore_SetCurrentSize(double value, int index)
{
    if (double* size = tarvo::duct::SizeAtIndex(tarvo::duct::DuctEngine().fittingSizeSet, index))
        *size = value;
}

void DuctCore_SetCurrentD2(double value)
{
    tarvo::duct::DuctEngine().fittingSizeSet.diameterB = value;
}

void DuctCore_GetSixSizes(double& d1, double& d2, double& w1, double& w2, double& h1, double& h2)
{
    const tarvo::duct::FittingSizeSet& set = tarvo::duct::CurrentFittingSizes();
    d1 = set.diameterA;
    d2 = set.diameterB;
    w1 = set.widthA;
    w2 = set.widthB;
    h1 = set.heightA;
    h2 = set.heightB;
}

void DuctCore_SetCurrentSizes(double d1, double d2, double w1, double w2, double h1, double h2)
{
    DuctCore_SetSizeSetA(w1, h1, d1);
    DuctCore_SetSizeSetB(w2, h2, d2);
}

void DuctCore_SetCurrentSizes2(double w1, double h1, double d1, double w2, double h2, double d2)
{
    DuctCore_SetCurrentSizes(d1, d2, w1, w2, h1, h2);
}

void DuctCore_GetCurrentSizes(double& w1, double& h1, double& d1, double& w2, double& h2,
                              double& d2)
{
    DuctCore_GetSixSizes(d1, d2, w1, w2, h1, h2);
}

void DuctCore_TurnCurrentSizes()
{
    tarvo::duct::FittingSizeSet& set = tarvo::duct::DuctEngine().fittingSizeSet;
    std::swap(set.widthA, set.heightA);
    std::swap(set.widthB, set.heightB);
}

void DuctCore_TurnFirstSize()
{
    tarvo::duct::FittingSizeSet& set = tarvo::duct::DuctEngine().fittingSizeSet;
    std::swap(set.widthA, set.heightA);
}
