// Setters and getters of the flexible-duct engine's state.
#include "tarvo/flexduct/kduct/kduct_engine_values.h"

#include "tarvo/duct/core/para_lists.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include <utility>

namespace tarvo::duct::flex {

// Hands out the list inside the engine state, not a copy, so what a builder writes through the
// reference is what KDuctCore_GetRouteAttrArray copies out later. The kind is read at the call: a
// reference already held stays on its old list when the kind changes.
host::StringList& CurrentParaList()
{
    KDuctEngineState& state = KDuctEngine();
    // The kind picks a list by the duct engine's rule: kinds 0 to 4 as they are, others the last.
    return state.paraLists[ParaListIndex(state.routeAttrKind)];
}

}  // namespace tarvo::duct::flex

using tarvo::duct::flex::KDuctEngine;

void KDuctCore_SetDisplayScale(double factor)
{
    KDuctEngine().displayFactor = factor;
}

// Starts from the scale factor and not from the present display factor, so repeated calls do not
// compound: with scale factor 2, passing 50 gives 100 however often it is called.
void KDuctCore_ScaleDisplayFactor(double factor)
{
    KDuctEngine().displayFactor = KDuctEngine().scaleFactor * factor;
}

// The result is the argument, not the new display factor: with 2 saved, passing 3 sets the display
// factor to 6 and returns 3. The saved factor stays as it was.
double KDuctCore_ScaleSavedDisplayFactor(double factor)
{
    KDuctEngine().displayFactor = KDuctEngine().savedDisplayFactor * factor;
    return factor;
}

// There is a single saved slot, so a second save overwrites the first and save/restore pairs
// cannot be nested.
double KDuctCore_SaveDisplayScale()
{
    KDuctEngine().savedDisplayFactor = KDuctEngine().displayFactor;
    return KDuctEngine().savedDisplayFactor;
}

// The saved factor survives the restore, which can therefore be repeated.
double KDuctCore_RestoreDisplayScale()
{
    KDuctEngine().displayFactor = KDuctEngine().savedDisplayFactor;
    return KDuctEngine().displayFactor;
}

double KDuctCore_ClearLastDisplayScale()
{
    KDuctEngine().lastDisplayFactor = 0.0;
    return 0.0;
}

double KDuctCore_GetScaleBandFactor()
{
    return KDuctEngine().bandFactor;
}

double KDuctCore_SetSymbolLength(double length)
{
    KDuctEngine().symbolLength = length;
    return length;
}

double KDuctCore_ResetSymbolLength()
{
    return KDuctCore_SetSymbolLength(200.0);
}

// The kind is stored unchecked; it is mapped to a valid list only when CurrentParaList looks it
// up.
void KDuctCore_SetRouteAttrKind(int kind)
{
    KDuctEngine().routeAttrKind = kind;
}

int KDuctCore_GetRouteAttrKind()
{
    return KDuctEngine().routeAttrKind;
}

void KDuctCore_GetRouteAttrArray(host::StringList& out)
{
    out = tarvo::duct::flex::CurrentParaList();
}

void KDuctCore_SetBendRadius(int radius)
{
    KDuctEngine().bendRadius = radius;
}

int KDuctCore_GetBendRadius()
{
    return KDuctEngine().bendRadius;
}

void KDuctCore_SetUpDownMode(int mode)
{
    KDuctEngine().upDownMode = mode;
}

void KDuctCore_GetUpDownMode(int& mode)
{
    mode = KDuctEngine().upDownMode;
}

int KDuctCore_GetElbowMode()
{
    return KDuctEngine().elbowMode;
}

void KDuctCore_SetElbowMode(int mode)
{
    KDuctEngine().elbowMode = mode;
}

// Reduces the flag to 0 or 1, so 5 is stored as 1; the other flag setters here keep the number
// they are given.
void KDuctCore_SetElbowSwap(int flag)
{
    KDuctEngine().elbowSwap = flag != 0 ? 1 : 0;
}

void KDuctCore_SetBuilderFlag(int flag)
{
    KDuctEngine().builderRunning = flag;
}

void KDuctCore_SetRedrawFlag(int flag)
{
    KDuctEngine().redrawFlag = flag;
}

int KDuctCore_GetRedrawFlag()
{
    return KDuctEngine().redrawFlag;
}

void KDuctCore_SetPlacementMode(int mode)
{
    KDuctEngine().placementMode = mode;
}

void KDuctCore_SetKeepHeight(int flag)
{
    KDuctEngine().keepHeight = flag;
}

int KDuctCore_IsRiserEndAdded()
{
    return KDuctEngine().riserEndAdded;
}

// Both values are replaced together, so a call that clears the flag also overwrites the stored
// fitting id with the one passed.
void KDuctCore_SetRiserEndAdded(int flag, host::ObjectId fitting)
{
    KDuctEngine().riserEndAdded = flag;
    KDuctEngine().riserEndId = fitting;
}

void KDuctCore_SetFittingFlag(int flag)
{
    KDuctEngine().fittingFlag = flag;
}

int KDuctCore_GetFittingFlag()
{
    return KDuctEngine().fittingFlag;
}

void KDuctCore_SetPartTypeMode(int mode)
{
    KDuctEngine().partTypeMode = mode;
}

int KDuctCore_GetPartTypeMode()
{
    return KDuctEngine().partTypeMode;
}

int KDuctCore_GetEquipmentRiserMode()
{
    return KDuctEngine().equipmentRiserMode;
}

int KDuctCore_GetSkewFlag()
{
    return KDuctEngine().skewFlag;
}

int KDuctCore_GetLocatedFlag()
{
    return KDuctEngine().locatedFlag;
}

void KDuctCore_GetSizeSets(int& w2, int& h2, int& d2, int& w1, int& h1, int& d1)
{
    const tarvo::duct::flex::KDuctEngineState& state = KDuctEngine();
    w2 = state.current.width;
    h2 = state.current.height;
    d2 = state.current.diameter;
    w1 = state.shown.width;
    h1 = state.shown.height;
    d1 = state.shown.diameter;
}

// Takes its values in the order KDuctCore_GetSizeSets gives them, so a get followed by a set
// restores both sizes. The braces rely on the size's fields being declared as width, height,
// diameter.
void KDuctCore_SetSizeSets(int w2, int h2, int d2, int w1, int h1, int d1)
{
    tarvo::duct::flex::KDuctEngineState& state = KDuctEngine();
    state.current = {w2, h2, d2};
    state.shown = {w1, h1, d1};
}

// Diameters are left alone, and a second call undoes the first: 800 x 400 becomes 400 x 800 and
// then 800 x 400 again.
void KDuctCore_TurnBothEnds()
{
    tarvo::duct::flex::KDuctEngineState& state = KDuctEngine();
    std::swap(state.shown.width, state.shown.height);
    std::swap(state.current.width, state.current.height);
}

void KDuctCore_TurnSecondEnd()
{
    tarvo::duct::flex::KDuctEngineState& state = KDuctEngine();
    std::swap(state.current.width, state.current.height);
}

std::wstring KDuctCore_GetRememberedLink()
{
    return KDuctEngine().rememberedLink;
}
