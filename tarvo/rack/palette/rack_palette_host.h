// The cable-rack palette's host: the palette set "ｹｰﾌﾞﾙﾗｯｸ" that shows CCRackView, made once and
// then only shown again, the commands that open it, and the entries through which the main
// dialog bar and the configuration add-in reach it. Main thread only.
#pragma once

#include <string_view>

class CCRackView;

// The other route palettes hidden (the box-route palette left alone) and the palette shown: made
// with its palette set on first use (shown only when [ｵﾌﾟｼｮﾝ] SPA_ROUTE_DIALOG is "ON",
// registered to close when another command starts); when it exists but is hidden, registered
// again, shown by SPA_ROUTE_DIALOG and refreshed. The drawing keeps the focus in every case. A
// palette that cannot be made prints why and leaves nothing behind.
void ShowCRackView();
// 1 when the palette had to be made, 0 when its window existed.
int EnsureCRackView();
// The refresh message (0x2400, lParam 0) sent to the palette when it exists.
void RefreshCRackView();
// KEITOU_MODE applied to the palette: the mounting level, 437 and 237 disabled and FL "0", or
// enabled again. Nothing without the palette.
void ApplySystemModeToCRackView();

namespace tarvo::rack {

// The palette while its window exists; null otherwise.
CCRackView* RackPaletteWindow();

// KX_VIEW_CRACK: the palette shown, then its draw button (606) posted.
void ViewCRackCommand();

// The unload and the process reset: the palette set destroyed, then the palette object.
void ResetRackPalette();

// The cable-rack commands by global name; null for any other name.
using RackCommandRoutine = void (*)();
RackCommandRoutine RackCommandHandler(std::wstring_view globalName);

}  // namespace tarvo::rack
