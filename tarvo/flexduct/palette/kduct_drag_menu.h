// KX_MAKE_KATOU of the flexible-duct palette and the menu a right click shows while it drags:
// the riser ends of the route (竪管止: 下向, 上向, 中), the height pick and the right-angle
// connection. Main thread only.
#pragma once

#include "host/db/ids.h"

class CCmdsContextMenu;
class CKDuctPaletteWindow;

namespace host {
class ClassInfo;
class Menu;
}  // namespace host

namespace tarvo::flexduct::drag_menu {

inline constexpr int kRiserDown = 100;    // 下向: the route ends at a falling riser
inline constexpr int kRiserUp = 101;      // 上向
inline constexpr int kRiserMiddle = 102;  // 中
inline constexpr int kRiserLast = 199;
inline constexpr int kHeightPick = 200;
inline constexpr int kRightAngle = 300;

}  // namespace tarvo::flexduct::drag_menu

namespace tarvo::flexduct {

// Fills menu for palette (the palette window) and returns it; without a running drag the hooks
// are removed and null is returned. In a section drawing the menu stays empty. The signature is
// the command menu's builder's; hostClass and ids are not read.
host::Menu* BuildFlexDragMenu(const host::ClassInfo* hostClass, const host::ObjectIdList* ids,
                              host::Menu* menu, CCmdsContextMenu* owner, void* palette);
// Carries out a chosen item while the drag runs: a riser end sets m_riserEnd (item - 99) and
// ends the drag with Escape; the height pick asks the drag for it; the right angle is switched
// and stored in KxConfig.ini [ROUTE] KCRANGLE.
void OnFlexDragMenuCommand(unsigned id, CCmdsContextMenu* owner, void* palette);

// KX_MAKE_KATOU: the drag menu installed, the route drawn; then the riser at the route's end,
// the linked section the palette was asked for during the drag (button 11019 pressed again), the
// drawing the route goes on in handed to the menu palette to activate, and the right-angle
// switch taken from CRANGLE and KCRANGLE.
void MakeFlexRouteCommand();

}  // namespace tarvo::flexduct
