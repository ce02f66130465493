// The right-click menu of the rack drag: 100 "高さ選択" (not in system mode), 200 "直角接続"
// (only with [ｵﾌﾟｼｮﾝ] CRANGLE beginning "ON", checked while the right-angle switch is on) and
// 300 "竪管配置". Without a running drag the hook removes itself and offers nothing. Main
// thread only.
#pragma once

#include "tarvo/common/windows/command_menu.h"

namespace tarvo::rack::palette {

inline constexpr int kMenuHeightPick = 100;
inline constexpr int kMenuRightAngle = 200;
inline constexpr int kMenuStand = 300;

host::Menu* BuildRackDragMenu(const host::ClassInfo* hostClass, const host::ObjectIdList* ids,
                              host::Menu* menu, CCmdsContextMenu* owner, void* palettePointer);
// 100 posts button 437, 300 posts button 608, 200 flips the right-angle switch and writes it to
// [ROUTE] CCRANGLE of KxConfig.ini ("ON" or "OFF").
void OnRackDragMenuCommand(unsigned id, CCmdsContextMenu* owner, void* palettePointer);

}  // namespace tarvo::rack::palette
