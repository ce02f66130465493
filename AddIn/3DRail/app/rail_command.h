// The handrail add-in's commands: KX_3DRAIL (the steel catalogue, the last handrail, the parameter
// dialog and, after 配置, the placement window shown and its drag sent) and KX_3DRAIL_GETELEV. The
// drag command's body is the steel unit's placement drag.
#pragma once

namespace rail {

inline constexpr wchar_t kRailDragCommand[] = L"KX_3DRAIL_DRAG";

void RailCommand();
// Does nothing: the placement window sends it before any drag is known.
void RailGetElevCommand();

}  // namespace rail
