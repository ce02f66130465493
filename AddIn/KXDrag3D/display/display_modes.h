// The display switch of the whole drawing between plan, model and both (kx_Disp2d, kx_Disp3d,
// kx_Disp23d): the visual style of the current viewport, the 2D view saved on the way out of
// the plan and made current again on the way back, and the program and 3D layers switched on
// and off. Model space only. Main thread only.
#pragma once

#include "host/editor/view.h"

#include <optional>
#include <string>

namespace kxdrag3d {

inline constexpr int kDisplay2d = 0;
inline constexpr int kDisplay3d = 1;
inline constexpr int kDisplayBoth = 2;
inline constexpr wchar_t kInLayoutMessage[] = L"レイアウトでは使用できません。";

// What the display switch keeps for the add-in's life: the mode last chosen and the 2D view.
struct DisplaySwitch {
    int mode = kDisplay2d;
    std::optional<host::ViewParams> saved2dView;
};

// False, after the message box, when a layout is current.
bool InModelSpace();

// The switch to mode 0, 1 or 2 with the 3D visual style; false in a layout (nothing changed).
bool SwitchDisplay(DisplaySwitch& state, int mode, const std::wstring& visualStyle);

}  // namespace kxdrag3d
