// The frame every route palette of the rack engine lives in: a palette set made once around the
// palette's modeless dialog and then only shown again, the other route palettes hidden while it
// is shown, its registration to close when another command starts, and the keys that never close
// it. The cable-rack, conduit and box-route palettes share it. Main thread only.
#pragma once

#include "tarvo/common/windows/palette_registry.h"

#include "host/ui/message.h"

#include <functional>
#include <span>

class CPaletteDialog;
namespace host {
class Dialog;
}

namespace tarvo::rack {

// What one route palette's palette set is.
struct RoutePaletteFrame {
    PaletteKind kind;
    int setId;                           // the palette set's dock bar id
    const wchar_t* title;                // the palette set's title
    const wchar_t* notMadeLine;          // printed when the palette cannot be made
    std::span<const PaletteKind> hidden; // the route palettes it replaces on the screen
    host::MessageId refresh;             // sent (wParam 0) when a hidden palette is shown again
};

// Whether [ｵﾌﾟｼｮﾝ] SPA_ROUTE_DIALOG is "ON": the palette windows are shown; otherwise the main
// dialog bar's route pages drive them hidden.
bool RouteDialogShown();

// The palette registered to be sent Cancel (and so hidden) when another command starts.
void RegisterRoutePaletteForClosing(const host::Dialog& palette);

// The kind's palette set while its window exists; null otherwise.
CPaletteDialog* RoutePaletteSet(PaletteKind kind);

// Makes the palette's modeless window and its palette set (shown only when shown is true),
// registers both under the frame's kind with calls and registers the palette for closing. False,
// with the frame's line printed and no window left, when either cannot be made.
bool HostRoutePalette(const RoutePaletteFrame& frame, host::Dialog& palette, PaletteCalls calls,
                      bool shown);

// The palette shown: the frame's other route palettes hidden; an existing palette (its window
// live) whose set is hidden registered again, shown by SPA_ROUTE_DIALOG and sent the frame's
// refresh message; without one, make(shown) builds it (false: nothing more happens). The drawing
// keeps the focus in every case.
void ShowRoutePalette(const RoutePaletteFrame& frame, host::Dialog* existing,
                      const std::function<bool(bool shown)>& make);

// Posts a click of the palette's button id, so that its command runs after the current one.
void PostPaletteButton(const host::Dialog& palette, int id);

// Enter and Escape pressed in the palette: true when m is one of them, which then reaches the
// focused control as an ordinary key instead of closing the palette.
bool PassRouteKeyToControl(const host::Message& m);

}  // namespace tarvo::rack
