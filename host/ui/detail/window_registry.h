// The state behind WindowHandle: one record per live window, the class table, and who has the
// focus, the capture and the activation. Only the windowing core includes this.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <thread>
#include <vector>

#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"
#include "host/ui/windows.h"

namespace host::detail {

struct WindowRecord {
    std::wstring className;
    WindowProc procedure = nullptr;
    std::wstring text;
    int id = 0;
    WindowHandle parent;
    WindowHandle owner;
    std::vector<WindowHandle> children;  // z-order, topmost first
    unsigned style = 0;
    unsigned exStyle = 0;
    RectPx rect;  // parent client coordinates; screen for top-level windows
    LParam userData = 0;
    std::uintptr_t font = 0;  // the font object it paints its text in; 0: the system font
    bool destroying = false;
    // Paint state, client coordinates.
    bool needsPaint = false;
    bool needsErase = false;
    RectPx invalidRect;
    // The framework object bound to the window and the procedure it replaced.
    Window* bound = nullptr;
    WindowProc boundPrevious = nullptr;
    // The UI thread that made it: only that thread's pump paints it.
    std::thread::id thread = std::this_thread::get_id();
};

// Frame thickness on each side of the client area.
struct FrameInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
};
FrameInsets InsetsFor(unsigned style, unsigned exStyle);
// The frame of a live window: a combo box's scroll-bar style belongs to its drop-down list, so
// its closed field keeps the whole width.
FrameInsets InsetsFor(const WindowRecord& record);

struct ClassNameLess {
    bool operator()(const std::wstring& a, const std::wstring& b) const;
};

struct RegisteredClass {
    WindowClass windowClass;
    bool builtIn = false;
};

class WindowRegistry {
public:
    static WindowRegistry& Get();

    WindowRecord* Find(WindowHandle window);
    WindowHandle Add(std::unique_ptr<WindowRecord> record);
    // Drops the record and everything that refers to the window (z-order lists, paint list).
    void Remove(WindowHandle window);

    // Z-order lists.
    std::vector<WindowHandle>& SiblingsOf(const WindowRecord& record);
    std::vector<WindowHandle>& TopLevel() { return m_topLevel; }
    void Unlink(WindowHandle window);
    void LinkAtBottom(WindowHandle window);
    void LinkAtTop(WindowHandle window);

    void MarkNeedsPaint(WindowHandle window) { m_needPaint.insert(window.Value()); }
    void MarkPainted(WindowHandle window) { m_needPaint.erase(window.Value()); }
    // The oldest visible window that needs paint; null when none.
    WindowHandle NextToPaint();

    std::size_t CountOfClass(std::wstring_view className) const;

    std::map<std::wstring, RegisteredClass, ClassNameLess>& Classes();

    WindowHandle focus;
    WindowHandle capture;
    WindowHandle active;
    // Set by Window::Create; NewWindow binds it to the new window before any message.
    Window* pendingBind = nullptr;
    // SetWindowCreateHook's hook; null: every window may be made.
    WindowCreateHook createHook = nullptr;

private:
    WindowRegistry() = default;
    std::unordered_map<std::uintptr_t, std::unique_ptr<WindowRecord>> m_records;
    std::vector<WindowHandle> m_topLevel;
    std::set<std::uintptr_t> m_needPaint;  // handle values grow, so this is creation order
    std::map<std::wstring, RegisteredClass, ClassNameLess> m_classes;
    bool m_builtInsAdded = false;
    // Real handles start above the z-order position values of PlaceEx.
    std::uintptr_t m_nextValue = 0x10;
};

// Focus, activation and capture changes with their messages (window_focus.cpp).
WindowHandle SetFocusTo(WindowHandle window);
void SetActiveTo(WindowHandle topLevel);
// When the focus, activation or capture lies in window's subtree, takes it away (messages sent);
// activation goes to the owner when it is visible.
enum LeaveFlags : unsigned {
    kLeaveFocus = 1,
    kLeaveActivation = 2,
    kLeaveCapture = 4,
    kLeaveAll = 7
};
void LeaveSubtree(WindowHandle window, unsigned what);

// Tables kept beside the registry (backing canvases, accelerator tables) hear of each window as
// its record goes, after its non-client destroy, and drop their entries. Adding the same
// listener again does nothing; listeners add themselves when first used.
using WindowGoneListener = void (*)(WindowHandle window);
void AddWindowGoneListener(WindowGoneListener listener);

// Message queue side of destruction (pump.cpp): drops posted messages and timers of the window.
void ForgetQueuedFor(WindowHandle window);

// Framework side (framework.cpp).
struct WindowBinding {
    // The procedure of every bound window: hands messages to the object's OnMessage.
    static LResult Procedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam);
    // Binds the object Window::Create left pending to the window NewWindow just made.
    static void BindPending(Window* object, WindowHandle window);
    // Called once the window's record is gone: clears the object's handle, then OnFinalDestroy.
    static void Finish(Window* object);
};

// Built-in class table (builtin_classes.cpp).
struct BuiltInClass {
    const wchar_t* name;
    WindowProc proc;
    unsigned style;
};
const std::vector<BuiltInClass>& BuiltInClasses();

// Runs the get-message hooks, newest first, over a message taken out (message_hooks.cpp).
bool RunGetMessageHooks(WParam removeFlag, Message& message);

}  // namespace host::detail
