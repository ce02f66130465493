// Window classes and window creation: a class names a procedure that every window of the class
// starts with; NewWindow creates a window of a class and sends it the creation messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/export.h"
#include "host/ui/fwd.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

namespace host {

struct WindowClass {
    std::wstring name{};  // compared without regard to ASCII case
    WindowProc proc = nullptr;
    unsigned style = 0;  // class style bits, kept for the class's own use
    // What erase-background fills with; none: the window paints all of itself.
    std::optional<Rgb> background{};
    int cursor = 0;  // the platform's cursor id (32512 is the arrow)
};

// The class framework windows (framework.h) are created with when their spec names none.
inline constexpr std::wstring_view kFrameworkWindowClass = L"HostWindow";

// Registers a class. False when the name is empty or taken, or proc is null. The built-in classes
// ("Button", "Edit", "Static", "ListBox", "ComboBox", "ComboBoxEx32", "HostWindow") are always
// there; their table is in builtin_classes.cpp, where each control's procedure is entered.
HOST_API bool RegisterWindowClass(const WindowClass& windowClass);
// Removes a class registered with RegisterWindowClass. False for an unknown or built-in class, or
// while windows of the class exist.
HOST_API bool UnregisterWindowClass(std::wstring_view name);
// A copy of the class, for superclassing (a new class that passes on to an existing procedure).
HOST_API std::optional<WindowClass> FindWindowClass(std::wstring_view name);

struct WindowSpec {
    // Empty in Window::Create: the framework class.
    std::wstring className{};
    std::wstring text{};
    // host::style bits; kChild makes parent the parent, else the owner.
    unsigned style = 0;
    unsigned exStyle = 0;
    // The window rectangle: parent client coordinates, screen for top-level windows.
    RectPx rect{};
    WindowHandle parent{};
    int id = 0;  // control id (child windows)
    LParam param = 0;  // the creator's value, read back from the create message
};

// Creates a window and sends, in order: create (lParam: the spec, with parent and style as
// created), size, move, and show(1) when the spec has the visible style; a visible top-level
// window is then activated. Null when the class is unknown, a child window has no live parent,
// or the create message answers -1 (the window is then destroyed again, with its destroy
// messages). The window goes on top of the top-level windows, or at the bottom of its parent's
// children.
HOST_API WindowHandle NewWindow(const WindowSpec& spec);

// The creation hook (the platform's training hook at window creation): asked with the spec before
// a window is made; false refuses it, and NewWindow answers null with no window made and no
// message sent. One hook at a time, null for none; answers the hook it replaced. The process
// reset removes it.
using WindowCreateHook = bool (*)(const WindowSpec& spec);
HOST_API WindowCreateHook SetWindowCreateHook(WindowCreateHook hook);

// Top-level windows in z-order, topmost first.
HOST_API std::vector<WindowHandle> TopWindows();
// The first top-level window (z-order) whose class and text match, caseless; an empty argument
// matches anything. Null when none does.
HOST_API WindowHandle FindTopWindow(std::wstring_view className, std::wstring_view text);
// Destroys every top-level window, newest first; for shutting down.
HOST_API void DestroyAllWindows();

// Frame metrics (pixels) that decide the client area of a window.
constexpr int kBorderPx = 1;  // style::kBorder alone
constexpr int kDialogFramePx = 3;  // style::kDialogFrame, also with a caption
constexpr int kThickFramePx = 4;  // style::kThickFrame (sizing border); wins over the others
constexpr int kCaptionPx = 19;  // style::kCaption adds a caption bar at the top
constexpr int kClientEdgePx = 2;  // style::kExClientEdge, inside the frame
constexpr int kScrollBarPx = 17;  // style::kVScroll (right) and style::kHScroll (bottom)

// The window rectangle whose client area is client, for those styles; ClientRect is the inverse.
HOST_API RectPx OuterRectForClient(const RectPx& client, unsigned style, unsigned exStyle);

}  // namespace host
