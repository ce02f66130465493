// WindowHandle: any window, ours or a built-in control, as a small value that C code can pass
// around (it converts to and from a number). The window itself lives in the host's window
// registry; a handle to a destroyed window stays a harmless value whose queries answer "nothing".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/export.h"
#include "host/ui/fwd.h"
#include "host/ui/geometry_px.h"

namespace host {

// The platform's show commands, with their numbers.
enum class ShowCommand : int {
    Hide = 0,
    Normal = 1,
    Minimized = 2,  // shown; minimizing is not modelled
    Maximized = 3,  // shown; maximizing is not modelled
    NoActivate = 4,  // shown without activating
    Show = 5,
    Restore = 9,
};

class HOST_API WindowHandle {
public:
    constexpr WindowHandle() = default;

    // The number form passed through WParam/LParam and C interfaces.
    static constexpr WindowHandle FromValue(std::uintptr_t value)
    {
        WindowHandle h;
        h.m_value = value;
        return h;
    }
    constexpr std::uintptr_t Value() const { return m_value; }
    constexpr LParam AsLParam() const { return static_cast<LParam>(m_value); }
    constexpr bool IsNull() const { return m_value == 0; }
    friend constexpr bool operator==(WindowHandle, WindowHandle) = default;

    // True from creation until the window's non-client destroy message has been handled.
    bool Exists() const;
    // True from the start of the window's destruction (its own or an ancestor's or owner's) until
    // it is gone; its children can no longer be saved from it then.
    bool IsBeingDestroyed() const;

    // Registered class name as the window was created with; empty for a dead window.
    std::wstring ClassName() const;
    // Asks the window (get-text messages), so controls can answer for themselves.
    std::wstring Text() const;
    // Sends the set-text message; false for a dead window or when the window refuses.
    bool SetText(std::wstring_view text) const;
    // The control id given at creation; 0 for a dead window.
    int Id() const;

    // Family. A child window has a parent; a top-level window may have an owner instead.
    WindowHandle Parent() const;
    WindowHandle Owner() const;
    // This window when it is top-level, else the top-level window above it.
    WindowHandle TopLevel() const;
    // The first child with the control id; null when none.
    WindowHandle Child(int id) const;
    // Children in z-order, topmost first. New children go to the bottom, so a dialog's children
    // come back in creation (tab) order.
    std::vector<WindowHandle> Children() const;
    // True when ancestor is the parent, the parent's parent, ...; false for itself.
    bool IsDescendantOf(WindowHandle ancestor) const;
    // Makes the window a child of newParent, at the bottom of its children (null: a top-level
    // window, on top of the others), keeping its rectangle numbers. Returns the previous parent; null also when it fails (dead
    // window or parent, or newParent inside this window).
    WindowHandle Reparent(WindowHandle newParent) const;

    unsigned Style() const;
    unsigned ExStyle() const;
    // Clears remove, then sets add; no show or enable messages are sent. With placeFlags, PlaceEx
    // runs afterwards with those flags (no move, size or z-order change implied). Returns true
    // when the style changed.
    bool ModifyStyle(unsigned remove, unsigned add, unsigned placeFlags = 0) const;
    bool ModifyExStyle(unsigned remove, unsigned add, unsigned placeFlags = 0) const;

    // Rectangles. A child's window rectangle is kept in its parent's client coordinates, a
    // top-level window's in screen coordinates. The client area is the window rectangle less the
    // frame its style draws (see OuterRectForClient in windows.h).
    RectPx PlacedRect() const;  // in the parent's client coordinates (screen for top-level)
    RectPx ScreenRect() const;
    RectPx ClientRect() const;  // always at 0,0
    PointPx ToClient(PointPx screen) const;
    PointPx ToScreen(PointPx client) const;

    // Moves and sizes the window (rect in parent client coordinates): sends the move and size
    // messages for what changed; repaint invalidates the window. False for a dead window.
    bool Place(const RectPx& rect, bool repaint = true) const;
    // The general form: after is a sibling, or PlaceAtTop(), PlaceAtBottom(), PlaceTopmost(),
    // PlaceNotTopmost(); flags from host::place. Topmost applies to top-level windows only.
    bool PlaceEx(WindowHandle after, const RectPx& rect, unsigned flags) const;

    // Shows or hides; returns whether the window was visible before. Showing a top-level window
    // activates it unless the command is NoActivate. Hiding takes the focus and activation away
    // from it. Showing invalidates the window.
    bool Show(ShowCommand command) const;
    // True when the window and all its ancestors have the visible style.
    bool IsVisible() const;
    // Returns whether the window was enabled before; sends the enable message on a change.
    // Disabling the focused window (or an ancestor of it) takes the focus away.
    bool Enable(bool enable) const;
    bool IsEnabled() const;

    // Gives the keyboard focus to this window (kill focus to the old one, then set focus to this
    // one) and activates its top-level window first. Returns the window that had the focus;
    // null, with nothing changed, for a dead or disabled window.
    WindowHandle TakeFocus() const;
    // Activates this window's top-level window: activate(0) to the old, activate(1) to the new.
    // The default procedure answers activate(1) by taking the focus, unless the focus is
    // already inside the window. False for a dead window.
    bool Activate() const;
    // Routes the mouse to this window; the old capture window gets capture-changed. Returns the
    // previous capture window.
    WindowHandle CaptureMouse() const;

    // Marks rect (client coordinates; null = all of it) as needing paint. The pump sends paint to
    // visible windows that need it once nothing is posted.
    void Invalidate(const RectPx* rect = nullptr, bool erase = true) const;
    // Sends paint now when the window needs it.
    void PaintNow() const;
    bool NeedsPaint() const;
    // The part needing paint (client coordinates); empty when none.
    RectPx InvalidRect() const;
    bool NeedsErase() const;
    // Marks the window painted; the default procedure does it for paint.
    void Validate() const;

    // Destroys the window: destroy to it, then destroy to all its children (parents first),
    // then non-client destroy to each child before its parent and last to this window. Windows
    // it owns are destroyed first. Posted messages and timers of the window go with it. False
    // for a dead window or one already being destroyed.
    bool Destroy() const;

    // Subclassing: installs proc and returns the previous procedure, which proc should pass
    // unhandled messages on to through CallProcedure. Null (nothing changed) for a dead window
    // or a null proc.
    WindowProc Procedure() const;
    WindowProc ReplaceProcedure(WindowProc proc) const;

    // One number the window's owner may keep with it. SetUserData returns the previous one.
    LParam UserData() const;
    LParam SetUserData(LParam data) const;

private:
    std::uintptr_t m_value = 0;
};

// Z-order positions of PlaceEx, with the platform's numbers.
constexpr WindowHandle PlaceAtTop()
{
    return WindowHandle::FromValue(0);
}
constexpr WindowHandle PlaceAtBottom()
{
    return WindowHandle::FromValue(1);
}
constexpr WindowHandle PlaceTopmost()
{
    return WindowHandle::FromValue(static_cast<std::uintptr_t>(-1));
}
constexpr WindowHandle PlaceNotTopmost()
{
    return WindowHandle::FromValue(static_cast<std::uintptr_t>(-2));
}

// A rectangle in from's client coordinates as to's client coordinates; a null window stands for
// the screen. A dead window counts as null.
HOST_API RectPx MapRect(WindowHandle from, WindowHandle to, const RectPx& rect);

HOST_API WindowHandle FocusedWindow();
HOST_API WindowHandle ActiveWindow();
HOST_API WindowHandle MouseCaptureWindow();
// Ends the mouse capture; the window that had it gets capture-changed. False when none had it.
HOST_API bool ReleaseMouse();

// The cursor position in screen pixels, as the last cursor move left it; posted messages are
// stamped with it.
HOST_API PointPx CursorPos();
// Set by whatever turns queued cursor moves into mouse messages.
HOST_API void MoveCursorTo(PointPx screen);
// Position and time of the message the pump took out last (for procedures, which get no Message).
HOST_API PointPx LastMessagePos();
HOST_API std::uint32_t LastMessageTime();

}  // namespace host
