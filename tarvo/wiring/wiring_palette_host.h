// The wiring palette's host: the palette set "配線" that shows CWiringView, made once and then
// only shown again, the commands that open it, and the entries through which the main dialog
// bar, the double-click editing and the parts preview pane reach it. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace tarvo::wiring {

// The other route palettes hidden and the palette shown: made with its palette set on first use
// (shown only when SPA_ROUTE_DIALOG is "ON", registered to close when another command starts);
// when it exists but is hidden, registered again, shown by SPA_ROUTE_DIALOG and its kind
// refreshed. The drawing takes the focus in every case. A palette that cannot be made prints why
// and leaves nothing behind.
void ShowWiringPalette();
// KX_VIEW_WIRING: ShowWiringPalette, then the palette's draw button (235) posted.
void ViewWiringCommand();
// KX_ROOT_WIRING: the palette shown, the dialog bar on its wiring page and one route drawn.
void RootWiringCommand();
// 1 when the palette had to be made (shown), 0 when its window exists.
int EnsureWiringPalette();
// The kind lists refilled from the data folder (project or data folder changed); nothing without
// the palette.
void ReloadWiringPaletteKinds();
// The kind lists of the palette set to the folders above a part drawing (use, division and
// category: the first, second and third folder above the file, ignoring case); each list whose
// choice changes refills those after it.
void SelectWiringKindByPath(const std::wstring& path);
// A part handed over from the parts preview: the kind chosen by its path, then KX_VIEW_WIRING
// queued. 0; 1 when the palette cannot be made.
int ShowWiringPaletteForPart(const std::wstring& path);

// What the load installs: a change of the current project reloads the palette's kind lists.
void InstallWiringPaletteHandlers();

// The unload and the process reset: the palette object freed while the host still knows its
// window (the palette set was destroyed before).
void ResetWiringPalette();

// The wiring palette's commands by global name; null for any other name.
using WiringCommandRoutine = void (*)();
WiringCommandRoutine WiringCommandHandler(std::wstring_view globalName);

}  // namespace tarvo::wiring

// The parts preview pane's name for ShowWiringPaletteForPart.
int WiringView_TakePartFromPreview(const std::wstring& table);
