// The push buttons of the main dialog bar. They do no drawing work of their own: each presses a
// button of the current page's route palette, opens the page's option dialog, sends a host
// command or, behind "経路", switches the route kind through a popup menu. Afterwards the
// drawing gets the keyboard focus back unless the palette's own command takes it.
#pragma once

#include "tarvo/common/windows/palette_buttons.h"

#include "tarvo/common/windows/palette_registry.h"

#include "host/ui/window_handle.h"

#include <optional>
#include <string_view>

namespace tarvo::bar {

// The bar's push buttons and the ids of its route-kind menu.
inline constexpr int kRouteButtonId = 12013;
inline constexpr int kOptionsButtonId = 12140;
inline constexpr int kRouteKindMenuButtonId = 13003;
namespace route_kind {
inline constexpr int kPipe = 1;
inline constexpr int kDuct = 2;
inline constexpr int kWiring = 3;
inline constexpr int kBoxRoute = 4;
inline constexpr int kConduitPipe = 5;
inline constexpr int kCableRack = 6;
inline constexpr int kConduit = 7;
inline constexpr int kBusDuct = 8;
}  // namespace route_kind

// The route palette a page mirrors; nullopt for the section page and unknown names.
std::optional<PaletteKind> PaletteOfPage(std::wstring_view pageName);

// Posts kActivate (active) to the current drawing's window, so that the drawing takes the
// keyboard focus again; nothing without a current drawing.
void GiveBackFocus();

// The line-number attribute slot: the index (0 to 4) of the item of [経路属性表記] in
// KxConfig.ini (keys 項目1 to 項目5) whose value is the title that "経路属性表記.csv" of the system
// folder gives after its first field beginning "SLNO". -1 without a system folder, without such
// a field or title, or when no item holds the title.
int LineNumberSlot();

// KX_DRAW_MANAGER as far as the bar goes: the first run makes the main dialog bar in the main
// frame and sets its view-direction combo to the first item, showing "↑"; later runs leave the
// bar as it is. The design-manager palette of the command comes with the parts palettes.
void ShowDrawManagerBar();


// Back to the state at load: no option dialogs, no collected line numbers, no duct palette
// openers.
void ResetBarButtons();

}  // namespace tarvo::bar
