// Accessors of the duct engine's shared values: the symbol length, and the values the drag
// callbacks, the engine set-up and the duct commands leave for the palette, the equipment
// placement and the section generation. Main thread only; the values live in the engine state.
#pragma once

#include <string>

// The base length of symbol legs and fitting arms (ARML): 0 until set.
double DuctCore_GetSymbolLength();
void DuctCore_SetSymbolLength(double length);
// Sets the symbol length back to 200 and returns it.
double DuctCore_ResetSymbolLength();

namespace tarvo::duct {
// The symbol length the plan symbol drawers use: the engine's, set back to 200 (and kept so) when
// it is 0 or less.
double UsableSymbolLength();
}  // namespace tarvo::duct

// The equipment connection's texts S100 and S117 (customer variant RVM), as copies.
std::wstring DuctCore_GetEquipText1();
std::wstring DuctCore_GetEquipText2();
void DuctCore_SetEquipText1(const std::wstring& text);
void DuctCore_SetEquipText2(const std::wstring& text);

// Round the value half up (KxComn_C4O5I), keep it as the equipment connection's diameter, height
// or width, and return it.
double DuctCore_RoundValue(double value);
double DuctCore_RoundValue2(double value);
double DuctCore_RoundValue3(double value);
double DuctCore_GetEquipDiameter();
double DuctCore_GetEquipHeight();
double DuctCore_GetEquipWidth();

// The length entered in the duct adjustment dialog; setting it also raises its flag.
double DuctCore_GetAdjustValue();
void DuctCore_SetAdjustValue(double value);

// The factor of the drawing-scale class (1, 1.25 or 0.8), set by the engine set-up.
double DuctCore_GetScaleClassFactor();

// The preset angle of inclined elbows; 0 for none.
double DuctCore_GetInclineAnglePreset();
void DuctCore_SetInclineAnglePreset(double angleDeg);

// The route jig's integer state.
int DuctCore_GetDragMark();

int DuctCore_GetRiserFlag1();
int DuctCore_GetRiserFlag2();
void DuctCore_SetRiserFlag1(int flag);
void DuctCore_SetRiserFlag2(int flag);

// The up/down setting of inclined pieces, written into value.
void DuctCore_GetUpDown(int& value);
void DuctCore_SetUpDown(int value);

// Whether the route commit classifies parts with the detailed classifier.
int DuctCore_GetDetailedKind();
void DuctCore_SetDetailedKind(int flag);

// The two flags of the drag callbacks.
int DuctCore_GetDragState1();
int DuctCore_GetDragState2();

// The current route attribute kind: the parameter-list slot (0 to 4; any other value selects
// the last list), kept as set.
int DuctCore_GetRouteAttrKind();
void DuctCore_SetRouteAttrKind(int slot);

// A copy of the size-table path the last successful DuctCore_ReadPartTable kept; empty before.
std::wstring DuctCore_GetPartTableText();
