// The menu a right click shows while the pipe route drawing command runs its drag: bores, elbows,
// riser ends of the route (with the customer variant's destinations), height pick, boss,
// right-angle, welding/bender and snap-angle switches, extra 3D parts, the slope stop, the riser
// items, the line number and the two-part connection; and the running of a chosen item. Installed by the drawing command as the command menu's palette hook. Main thread only.
#pragma once

#include "host/db/ids.h"

class CCmdsContextMenu;

namespace host {
class ClassInfo;
class Menu;
}  // namespace host

namespace tarvo::pipe::drag_menu {

inline constexpr int kElbowFirst = 100;  // 100: the plain elbow; 101 + i: row i of the table
inline constexpr int kElbowLast = 199;
inline constexpr int kRiserMiddle = 200;  // 200 中, 201 下向, 202 上向
inline constexpr int kCleanoutA = 203;    // 上向 with a COA cleanout
inline constexpr int kCleanoutB = 204;    // 上向 with a COB cleanout
inline constexpr int kHeightPick = 300;
inline constexpr int kBoss = 400;
inline constexpr int kRiserStopHere = 500;
inline constexpr int kRightAngle = 600;
inline constexpr int kWeldingBender = 700;
inline constexpr int kDestination1F = 800;   // 800 + i: entry i of the 1F destinations
inline constexpr int kDestination2F = 830;   // 830 + j: entry j of the 2F destinations
inline constexpr int kDestinationSet = 850;  // 850 + i: entry i of the floor's destinations
inline constexpr int kDestinationLast = 899;
inline constexpr int kSnapAngle = 1000;
inline constexpr int kSlopeStop = 1100;
inline constexpr int kRiserPlacement = 1200;
inline constexpr int kRiserTop = 1201;  // 1201 上, 1202 中, 1203 下
inline constexpr int kRiserBottom = 1203;
inline constexpr int kLineNumber = 1300;
inline constexpr int kBoreFirst = 1400;  // 1400 + i: row i of the bore list
inline constexpr int kBoreLast = 1500;
inline constexpr int kTwoPartConnect = 1600;
inline constexpr int kExtraPartFirst = 2000;  // 2000 + i: row i of the extra 3D parts table
inline constexpr int kExtraPartLast = 2499;

}  // namespace tarvo::pipe::drag_menu

// Fills menu for palette (a CPipeView) and returns it; without a running drag the hooks are
// removed and null is returned. hostClass and ids are not read.
host::Menu* CPipeView_BuildDragMenu(const host::ClassInfo* hostClass, const host::ObjectIdList* ids,
                                    host::Menu* menu, CCmdsContextMenu* owner, void* palette);

// Runs item id for palette (a CPipeView); nothing without a running drag or for an unknown id.
void CPipeView_OnDragMenu(unsigned id, CCmdsContextMenu* owner, void* palette);
