// Setters and getters of the flexible-duct engine's state: the display factors, the symbol
// length, the parameter-list kind, the bend radius, the saved and turned sizes and the flags the
// palette, the drag callbacks and the builders hand to each other. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

void KDuctCore_SetDisplayScale(double factor);
// Display factor := scale factor x factor.
void KDuctCore_ScaleDisplayFactor(double factor);
// Display factor := saved display factor x factor; returns factor.
double KDuctCore_ScaleSavedDisplayFactor(double factor);
// Saved display factor := display factor; returns it.
double KDuctCore_SaveDisplayScale();
// Display factor := saved display factor; returns it.
double KDuctCore_RestoreDisplayScale();
// Last display factor := 0; returns 0.
double KDuctCore_ClearLastDisplayScale();
double KDuctCore_GetScaleBandFactor();

double KDuctCore_SetSymbolLength(double length);
// Symbol length := 200; returns 200.
double KDuctCore_ResetSymbolLength();

void KDuctCore_SetRouteAttrKind(int kind);
int KDuctCore_GetRouteAttrKind();
// out := a copy of the parameter list of the current kind (kinds 0 to 4 their own list, any
// other kind the sixth).
void KDuctCore_GetRouteAttrArray(host::StringList& out);

void KDuctCore_SetBendRadius(int radius);
int KDuctCore_GetBendRadius();
void KDuctCore_SetUpDownMode(int mode);
void KDuctCore_GetUpDownMode(int& mode);
void KDuctCore_SetBuilderFlag(int flag);
void KDuctCore_SetRedrawFlag(int flag);
int KDuctCore_GetRedrawFlag();
void KDuctCore_SetPlacementMode(int mode);
void KDuctCore_SetKeepHeight(int flag);
int KDuctCore_IsRiserEndAdded();
// The riser end being built: the flag and the id of its fitting, both set while the new parts
// are handed to the route core's drawing step.
void KDuctCore_SetRiserEndAdded(int flag, host::ObjectId fitting);
void KDuctCore_SetFittingFlag(int flag);
int KDuctCore_GetFittingFlag();
void KDuctCore_SetPartTypeMode(int mode);
int KDuctCore_GetPartTypeMode();
int KDuctCore_GetEquipmentRiserMode();
int KDuctCore_GetSkewFlag();
// The elbow mode and the arm-swap flag of the rise elbow builder (see KDuctEngineState).
int KDuctCore_GetElbowMode();
void KDuctCore_SetElbowMode(int mode);
void KDuctCore_SetElbowSwap(int flag);
int KDuctCore_GetLocatedFlag();

// The engine's current size (W2, H2, D2) and the palette-shown size (W1, H1, D1), in that order.
void KDuctCore_GetSizeSets(int& w2, int& h2, int& d2, int& w1, int& h1, int& d1);
void KDuctCore_SetSizeSets(int w2, int h2, int d2, int w1, int h1, int d1);
// Exchanges W1 with H1 and W2 with H2: both sizes turned on their side.
void KDuctCore_TurnBothEnds();
// Exchanges W2 with H2.
void KDuctCore_TurnSecondEnd();

std::wstring KDuctCore_GetRememberedLink();

namespace tarvo::duct::flex {

// The parameter list of the current kind itself, for the builders that fill it. The reference
// stays valid until the engine state is reset.
host::StringList& CurrentParaList();

}  // namespace tarvo::duct::flex
