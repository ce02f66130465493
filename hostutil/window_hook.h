// CSubClassAcad: while a palette offers a drag's options, hands the keyboard focus back to the
// drawing window as soon as the mouse moves over it, so typed coordinates and keywords reach the
// host. A get-message hook subclasses the drawing window from inside the pump; the subclass
// procedure watches mouse moves and tells the palette with kDrawingTookFocusMessage.
//
// One record serves the whole module (one drag at a time); everything runs on the main thread.
#pragma once

#include "hostutil/export.h"

#include "host/base/modules.h"
#include "host/db/class_info.h"
#include "host/ui/fwd.h"
#include "host/ui/pump.h"
#include "host/ui/window_handle.h"

#include <vector>

// Posted to the watched window (wParam the same number, lParam 0) when a mouse move over the
// drawing window took the focus away from another window.
inline constexpr host::MessageId kDrawingTookFocusMessage = 0x1404;
// The high word of a command's wParam that gives the drawing window its own procedure back.
inline constexpr unsigned kRestoreProcedureCommand = 60000;
// The window text of the parent of the host's dynamic-input field, which keeps the focus.
inline constexpr const wchar_t* kDynamicInputParentText = L"CAcDynInputWndControl";

// The module-wide hook state. Windows are kept as handles, so a window destroyed meanwhile is a
// harmless value rather than a dangling pointer.
struct CSubClassData {
    host::WindowHandle target;                 // the subclassed (drawing) window
    host::HookId hook = 0;                     // 0: no hook
    host::WindowProc previousProcedure = nullptr;
    host::WindowHandle watched;                // told about focus changes; its rectangle watched
    int cursorInside = 0;                      // last message position inside watched's rectangle
    int subclassed = 0;                        // target's procedure is the subclass procedure
    std::vector<host::WindowHandle> keptWindows;  // may keep the focus
};

class HOSTUTIL_API CSubClassAcad : public host::TypedObject {
public:
    ~CSubClassAcad() override;

    // The class dictionary entry "CSubClassAcad".
    static const host::ClassInfo& Type();
    const host::ClassInfo& Class() const override;

    // Empties the kept windows, records watched (may be null) and target, hooks the pump and
    // posts target the null message, whose retrieval subclasses it. 1 on success; 0 when target
    // is null or dead, or the hook cannot be set. An installation still in place is undone first,
    // so the drawing window is never subclassed twice.
    static int Install(host::ModuleHandle instance, host::Window* watched,
                       host::WindowHandle target);
    // Empties the kept windows, gives the target its procedure back (the restore command) and
    // removes the hook. Non-zero when a hook was removed.
    static int Uninstall();

    // Replaces the watched window; null watches none.
    static void SetReSearchWnd(host::Window* watched);
    // Adds the window to those that keep the focus, once; null is ignored.
    static void AddWnd(host::Window* window);
    // Removes the window's first occurrence; a window not in the list changes nothing.
    static void RemoveWnd(host::Window* window);

    static CSubClassData& GetHookData();
};
