// The right-click menu of the box-route drag: 100 "竪管配置". Without a running drag the hook
// removes itself and offers nothing. Main thread only.
#pragma once

#include "tarvo/common/windows/command_menu.h"

namespace tarvo::rack::box {

inline constexpr int kBoxMenuStand = 100;

host::Menu* BuildBoxDragMenu(const host::ClassInfo* hostClass, const host::ObjectIdList* ids,
                             host::Menu* menu, CCmdsContextMenu* owner, void* palettePointer);
// 100 ends the drag (Escape typed on the text command line) and posts the palette's vertical-pipe
// button 364, so the vertical pipe is placed once the route is over.
void OnBoxDragMenuCommand(unsigned id, CCmdsContextMenu* owner, void* palettePointer);

}  // namespace tarvo::rack::box
