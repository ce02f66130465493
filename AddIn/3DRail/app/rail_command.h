// The handrail add-in's commands: KX_3DRAIL (the steel catalogue, the last handrail, the parameter
// dialog and, after 配置, the placement's drag sent), KX_3DRAIL_DRAG and KX_3DRAIL_GETELEV.
#pragma once

namespace rail {

inline constexpr wchar_t kRailDragCommand[] = L"KX_3DRAIL_DRAG";

void RailCommand();
// Does nothing while a placement drag runs.
void RailDragCommand();
// Does nothing: the placement window sends it before any drag is known.
void RailGetElevCommand();

}  // namespace rail
