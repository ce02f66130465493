// Pictures of windows: a window with its frame and its visible children, each at its place and
// in z-order, as one image, for looking at a dialog or palette and for picture tests.
#pragma once

#include "host/base/result.h"
#include "host/base/status.h"
#include "host/export.h"
#include "host/ui/fwd.h"
#include "host/ui/image.h"
#include "host/ui/window_handle.h"

#include <string>

namespace host {

class Canvas;
class Menu;

// Colours of the plain frame drawn around windows.
namespace frame_color {
constexpr Rgb kCaption{0, 0, 128};
constexpr Rgb kCaptionText{255, 255, 255};
constexpr Rgb kBorder{0, 0, 0};
}  // namespace frame_color

// Draws the non-client part of the window onto canvas, whose 0,0 is the window rectangle's
// top-left corner: borders by style (border, dialog frame, sizing frame, client edge), the
// caption bar with the window text, and scroll bar areas.
HOST_API void DrawWindowFrame(WindowHandle window, Canvas& canvas);

// The window (frame included) and its visible children as a canvas of the window's size. Each
// window draws its client area through its paint message (wParam: the canvas), after which it
// gets kNcPaint with wParam pointing at the canvas its frame was drawn on, so it may add to it.
// A hidden window is drawn all the same; its hidden children are left out. InvalidInput for a
// dead window.
HOST_API Result<Canvas> RenderWindow(WindowHandle window);

// RenderWindow written as a PNG (temporary file and rename). InvalidInput for a dead window,
// WriteFailed when the file cannot be written.
HOST_API Status RenderWindowToPng(WindowHandle window, const std::wstring& path);

// RenderWindow, then the shown pop-up windows that belong to the window's top-level window (a
// drop-down list, a tip) and overlap it, each drawn as RenderWindow draws it at its screen place,
// bottom-most first, and cut to the window's rectangle. What a user sees of a palette with its
// list opened. InvalidInput for a dead window.
HOST_API Result<Canvas> RenderWindowWithPopups(WindowHandle window);

// RenderWindowWithPopups written as a PNG, with the errors of RenderWindowToPng.
HOST_API Status RenderWindowWithPopupsToPng(WindowHandle window, const std::wstring& path);

// RenderWindowWithPopups with a tracked pop-up menu drawn over it as DrawMenu draws it, its
// top-left corner at the screen point at. A menu shown beside the window is not cut: the picture
// grows to the smallest rectangle holding the window and the menu, the rest of it in the desktop
// colour kDesktop. InvalidInput for a dead window.
constexpr Rgb kDesktop{0, 128, 128};
HOST_API Result<Canvas> RenderWindowWithMenu(WindowHandle window, const Menu& menu, PointPx at);

// RenderWindowWithMenu written as a PNG, with the errors of RenderWindowToPng.
HOST_API Status RenderWindowWithMenuToPng(WindowHandle window, const Menu& menu, PointPx at,
                                          const std::wstring& path);

}  // namespace host
