// Accessors of the duct engine's shared values.
#include "tarvo/duct/core/engine_values.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/state/duct_engine_state.h"

namespace {

using tarvo::duct::DuctEngine;

// Used by the reset at a route start and whenever the stored length is not positive.
constexpr double kDefaultSymbolLength = 200.0;

}  // namespace

double DuctCore_GetSymbolLength()
{
    return DuctEngine().symbolLength;
}

void DuctCore_SetSymbolLength(double length)
{
    DuctEngine().symbolLength = length;
}

double DuctCore_ResetSymbolLength()
{
    DuctEngine().symbolLength = kDefaultSymbolLength;
    // Returning the default lets UsableSymbolLength reset and answer in one expression.
    return kDefaultSymbolLength;
}

double tarvo::duct::UsableSymbolLength()
{
    const double length = DuctCore_GetSymbolLength();
    // A length of 0 or less is repaired in the shared state too, not just in the answer: with -5
    // stored, this returns 200 and later plain reads also get 200.
    return length > 0.0 ? length : DuctCore_ResetSymbolLength();
}

std::wstring DuctCore_GetEquipText1()
{
    return DuctEngine().equipText1;
}

std::wstring DuctCore_GetEquipText2()
{
    return DuctEngine().equipText2;
}

void DuctCore_SetEquipText1(const std::wstring& text)
{
    DuctEngine().equipText1 = text;
}

void DuctCore_SetEquipText2(const std::wstring& text)
{
    DuctEngine().equipText2 = text;
}

double DuctCore_RoundValue(double value)
{
    // More than a calculation: the rounded value is stored as the equipment diameter and the same
    // value is returned. Calling it merely to round a number would overwrite what
    // DuctCore_GetEquipDiameter reports.
    return DuctEngine().equipDiameter = KxComn_C4O5I(value);
}

double DuctCore_RoundValue2(double value)
{
    // Stores as well, here into the equipment height.
    return DuctEngine().equipHeight = KxComn_C4O5I(value);
}

double DuctCore_RoundValue3(double value)
{
    // Stores as well, here into the equipment width.
    return DuctEngine().equipWidth = KxComn_C4O5I(value);
}

double DuctCore_GetEquipDiameter()
{
    return DuctEngine().equipDiameter;
}

double DuctCore_GetEquipHeight()
{
    return DuctEngine().equipHeight;
}

double DuctCore_GetEquipWidth()
{
    return DuctEngine().equipWidth;
}

double DuctCore_GetAdjustValue()
{
    // The number alone does not tell whether it was set for this route: the route start reset
    // clears adjustValueSet but leaves adjustValue as it was.
    return DuctEngine().adjustValue;
}

void DuctCore_SetAdjustValue(double value)
{
    DuctEngine().adjustValue = value;
    // The flag makes a value of 0 distinguishable from no value, so the two are written together.
    DuctEngine().adjustValueSet = true;
}

double DuctCore_GetScaleClassFactor()
{
    // Kept in the route record, where ResetRouteStateForStart carries it over to the next route.
    return DuctEngine().route.ScaleBandFactor;
}

double DuctCore_GetInclineAnglePreset()
{
    return DuctEngine().inclineAnglePreset;
}

void DuctCore_SetInclineAnglePreset(double angleDeg)
{
    DuctEngine().inclineAnglePreset = angleDeg;
}

int DuctCore_GetDragMark()
{
    return DuctEngine().dragMark;
}

int DuctCore_GetRiserFlag1()
{
    return DuctEngine().riserFlag1;
}

int DuctCore_GetRiserFlag2()
{
    return DuctEngine().riserFlag2;
}

void DuctCore_SetRiserFlag1(int flag)
{
    // Both riser flags go back to 0 at each route start reset.
    DuctEngine().riserFlag1 = flag;
}

void DuctCore_SetRiserFlag2(int flag)
{
    DuctEngine().riserFlag2 = flag;
}

void DuctCore_GetUpDown(int& value)
{
    value = DuctEngine().upDown;
}

void DuctCore_SetUpDown(int value)
{
    DuctEngine().upDown = value;
}

int DuctCore_GetDetailedKind()
{
    return DuctEngine().route.DetailKindMode;
}

void DuctCore_SetDetailedKind(int flag)
{
    // This sits in the route record but is not among the values carried over at a route start, so
    // it falls back to the record's default there and must be set again.
    DuctEngine().route.DetailKindMode = flag;
}

int DuctCore_GetDragState1()
{
    return DuctEngine().dragState1;
}

int DuctCore_GetDragState2()
{
    return DuctEngine().dragState2;
}

int DuctCore_GetRouteAttrKind()
{
    return DuctEngine().ductParaSlot;
}

void DuctCore_SetRouteAttrKind(int slot)
{
    // The same field is written through DuctCore_SetRouteAttrKind2.
    DuctEngine().ductParaSlot = slot;
}

std::wstring DuctCore_GetPartTableText()
{
    return DuctEngine().partTable.tablePath;
}
