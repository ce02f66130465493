// The menu a right click shows while the duct route drawing command runs its drag: size entry,
// height pick, the right-angle switch, position adjustment and the stand-duct ends of the route;
// and the running of a chosen item. Installed by the drawing command as the command menu's
// palette hook. Main thread only.
#pragma once

#include "host/db/ids.h"

class CCmdsContextMenu;
class CDuctView;

namespace host {
class ClassInfo;
class Menu;
}  // namespace host

namespace tarvo::duct::drag_menu {

// Item ids of the drag menu.
inline constexpr int kStandDown = 100;         // 下向: the route ends at a falling stand duct
inline constexpr int kStandUp = 101;           // 上向
inline constexpr int kStandMiddleFirst = 102;  // 102-104: the through variants
inline constexpr int kStandLast = 199;
inline constexpr int kHeightPick = 200;
inline constexpr int kRightAngle = 300;
inline constexpr int kHeightAdjust = 400;
inline constexpr int kSideAdjust = 401;
inline constexpr int kSize = 1000;
inline constexpr int kStandPlacement = 1200;
inline constexpr int kStandStyleFirst = 1201;  // 1201-1205: the stand-fitting styles 0-4
inline constexpr int kStandStyleLast = 1205;

}  // namespace tarvo::duct::drag_menu

// Fills menu for palette (a CDuctView) and returns it; without a running drag the hooks are
// removed and null is returned. In a section drawing only "ｻｲｽﾞ". The signature is the command
// menu's builder's; hostClass and ids are not read.
host::Menu* DuctView_BuildDragMenu(const host::ClassInfo* hostClass, const host::ObjectIdList* ids,
                                   host::Menu* menu, CCmdsContextMenu* owner, void* palette);

// Runs item id for palette (a CDuctView); nothing without a running drag or for an unknown id.
void DuctView_OnDragMenuCommand(unsigned id, CCmdsContextMenu* owner, void* palette);
