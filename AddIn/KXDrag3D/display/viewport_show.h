// The show modes of one viewport (Show2d, Show3d, Showal): which layers the current viewport's
// 3D view shows, by freezing and thawing them in that viewport alone. Program layers ("_KX_")
// and the 2D counterparts of 3D layers go with the plan, 3D layers ("_KX_3D") with the model;
// other layers show with the plan only. Model space only. Main thread only.
#pragma once

namespace kxdrag3d {

inline constexpr int kShowAll = 0;
inline constexpr int kShow2dOnly = 1;
inline constexpr int kShow3dOnly = 2;
inline constexpr wchar_t kIn2dViewMessage[] = L"2D ビューでは使用できません。";

// The show operation in the current viewport; false after the message box in a layout or in a
// viewport without a 3D view (nothing changed).
bool ShowInCurrentViewport(int mode);

}  // namespace kxdrag3d
