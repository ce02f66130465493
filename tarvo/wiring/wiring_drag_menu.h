// The menu a right click shows while a wiring drag of the palette runs (installed by
// KX_MAKE_WIRING through the command-menu hook): 高さ選択 (the palette's height pick) unless the
// system mode fixes the height, and 直角接続 (the drag's right-angle connection, stored in
// KxConfig.ini [ROUTE] WCRANGLE) when the option CRANGLE begins with "ON". Main thread only.
#pragma once

#include "host/db/ids.h"

class CCmdsContextMenu;

namespace host {
class ClassInfo;
class Menu;
}  // namespace host

namespace tarvo::wiring::drag_menu {

inline constexpr int kHeightPick = 100;
inline constexpr int kRightAngle = 200;

}  // namespace tarvo::wiring::drag_menu

namespace tarvo::wiring {

// Empties menu and fills it for the palette (the CWiringView) while its drag runs and returns
// it; without a running drag the hooks are removed and null is returned. The signature is the
// command menu's builder's; hostClass and ids are not read.
host::Menu* BuildWiringDragMenu(const host::ClassInfo* hostClass, const host::ObjectIdList* ids,
                                host::Menu* menu, CCmdsContextMenu* owner, void* palette);
// While the drag runs: the height pick posts the palette's height button (241); the right angle
// is switched (-1 on, 0 off) and its new state written as WCRANGLE "ON" or "OFF".
void OnWiringDragMenuCommand(unsigned id, CCmdsContextMenu* owner, void* palette);

}  // namespace tarvo::wiring
