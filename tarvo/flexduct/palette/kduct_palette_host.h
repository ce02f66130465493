// The flexible-duct palette's host: the palette set "可とう配管" that shows CKDuctPaletteWindow, made
// once and then only shown again, and the commands that open it and take a height for it.
// Main thread only.
#pragma once

#include <string_view>

namespace tarvo::flexduct {

// KX_VIEW_KATOU: the other route palettes hidden, the palette shown (made with its palette set on
// first use; shown again with the refresh of its line style and layer when it was hidden). It
// starts no drawing. A palette that cannot be made prints why and leaves nothing behind.
void ShowFlexDuctPalette();
// KX_ROOT_KATOU: KX_VIEW_KATOU, then one route drawn (KX_MAKE_KATOU, kduct_drag_menu.h).
void RootFlexDuct();
// KX_KDUCT_HEIGHT, and the height pick of the running route drag: the height of a picked part
// becomes the palette's FL ("0" with the field off in the system mode; nothing without the
// palette, when the pick fails or the height is already the FL).
void PickFlexDuctHeight();

// The unload and the process reset: the palette object freed while the host still knows its
// window (the palette set was destroyed before).
void ResetFlexDuctPalette();

// The flexible-duct palette's commands by global name; null for any other name.
using FlexCommandRoutine = void (*)();
FlexCommandRoutine FlexDuctCommandHandler(std::wstring_view globalName);

}  // namespace tarvo::flexduct
