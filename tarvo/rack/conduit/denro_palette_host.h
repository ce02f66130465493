// The conduit palette's host: the palette set "電路材" that shows CDenroView, made once and then
// only shown again, the commands that open it and the entries through which the main dialog bar,
// double-click editing and the configuration add-in reach it. Main thread only.
#pragma once

#include <string_view>

class CDenroView;

// The other route palettes hidden (the box-route palette left alone) and the palette shown: made
// with its palette set on first use (shown only when [ｵﾌﾟｼｮﾝ] SPA_ROUTE_DIALOG is "ON",
// registered to close when another command starts); when it exists but is hidden, registered
// again, shown by SPA_ROUTE_DIALOG and refreshed (0x2400). The drawing keeps the focus.
void ShowDenroView();
// 1 when the palette had no window and ShowDenroView ran, 0 otherwise.
int ShowDenroViewOnce();
// The usage defaults reloaded when the palette exists.
void RefreshDenroViewDefaults();
// KEITOU_MODE applied to the palette; nothing without it.
void ApplySystemModeToDenroView();

namespace tarvo::rack::conduit {

// The palette while its window exists; null otherwise.
CDenroView* DenroPaletteWindow();

// KX_VIEW_DENRO: the palette shown, then its draw button (235) posted.
void ViewDenroCommand();

// KX_DENRO_HEIGHT: a height picked from the drawing into the palette's height list.
void DenroHeightCommand();

// The unload and the process reset: the palette set destroyed, then the palette object.
void ResetDenroPalette();

// The conduit commands by global name; null for any other name.
using DenroCommandRoutine = void (*)();
DenroCommandRoutine DenroCommandHandler(std::wstring_view globalName);

}  // namespace tarvo::rack::conduit
