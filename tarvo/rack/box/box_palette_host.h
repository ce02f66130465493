// The box-route palette's host: the palette set "桝" that shows CBoxView in the route-palette
// frame, the command that opens it and the entries through which the main dialog bar,
// double-click editing and the tool add-in reach it. Main thread only.
#pragma once

#include <string>
#include <string_view>

class CBoxView;

// The other route palettes hidden and the palette shown: made with its palette set on first use
// (shown only when [ｵﾌﾟｼｮﾝ] SPA_ROUTE_DIALOG is "ON", registered to close when another command
// starts); when it exists but is hidden, registered again, shown by SPA_ROUTE_DIALOG and its kind
// re-applied (0x2400). The drawing keeps the focus.
void ShowBoxView();
// 1 when the palette had no window and ShowBoxView ran, 0 otherwise.
int ShowBoxViewIfClosed();
// A kind table chosen in the parts preview pane: the palette shown (made when missing), the
// table's division and use chosen, the single/double switch set to doubleLine, then KX_VIEW_BOX
// sent (a running command cancelled first). 1 when the palette cannot be made.
int BoxView_OpenForPart(const std::wstring& path, bool doubleLine);

namespace tarvo::rack::box {

// The palette while its window exists; null otherwise.
CBoxView* BoxPaletteWindow();

// KX_VIEW_BOX: the palette shown, then its draw button (362) posted.
void ViewBoxCommand();

// The unload and the process reset: the palette set destroyed, then the palette object; the
// slope dialog closed.
void ResetBoxPalette();

// The box-route commands by global name; null for any other name.
using BoxCommandRoutine = void (*)();
BoxCommandRoutine BoxCommandHandler(std::wstring_view globalName);

}  // namespace tarvo::rack::box
