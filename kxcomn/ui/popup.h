// A temporary borderless pop-up window that lends an existing control (a palette's hidden folder
// tree, say) a place just below a button, routes the control's keys and left-button presses
// through a receiver that decides when the pop-up closes, and gives the control back to its old
// parent, hidden, when it does. Also the two small rectangle types of a window's client and
// window rectangles.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/control_bar.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

namespace kxcomn {

// What KeyDown, LeftButtonDown and LeftButtonUp of a receiver answer; any other number lets the
// message go on to the pop-up's normal pre-translation.
namespace popup_action {
constexpr int kConsume = 1;  // consumed; the pop-up stays
constexpr int kAccept = 2;   // consumed; the pop-up ends accepted, focus back to the caller
constexpr int kAbort = 3;    // consumed; the pop-up ends aborted, focus back to the caller
}  // namespace popup_action

// Where a pop-up of size opens for a caller at callerRect (screen): below the caller, aligned
// with its left edge; right-aligned with it when it would pass the screen's right edge; above it
// when it would pass the bottom; then against the screen's right and bottom edges, and never at a
// negative coordinate.
KXCOMN_API host::RectPx PopupRect(const host::RectPx& callerRect, host::SizePx size,
                                  host::SizePx screen);

}  // namespace kxcomn

// What a pop-up asks and tells the object that opened it. Not owned by the pop-up.
class KXCOMN_API IPopupCtrlEvent {
public:
    virtual ~IPopupCtrlEvent();
    // Before anything is created; false cancels the pop-up. rect is the caller's, in screen
    // coordinates.
    virtual bool PrepareShow(host::WindowHandle control, host::WindowHandle caller,
                             const host::RectPx& rect) = 0;
    // The pop-up and the control are visible.
    virtual void Shown() = 0;
    // The first step of ending: abort tells a cancelled pop-up from an accepted one, focus whether
    // the caller gets the focus back.
    virtual void Hidden(bool abort, bool focus) = 0;
    // A key-down other than Escape inside the pop-up: the key, the repeat count and the key
    // flags (low and high words of the message's second parameter). Answers a popup_action.
    virtual int KeyDown(unsigned key, unsigned repeatCount, unsigned keyFlags) = 0;
    // The left button inside the pop-up: button flags and the point in the message's window.
    virtual int LeftButtonDown(unsigned flags, host::PointPx point) = 0;
    virtual int LeftButtonUp(unsigned flags, host::PointPx point) = 0;
    // For a message to a window other than the control itself (one of its children): the
    // receiver that handles it, or null to let the message pass.
    virtual IPopupCtrlEvent* SinkForWindow(host::WindowHandle window) = 0;
};

// The pop-up owns itself: it is deleted when its window is finally destroyed, and Display deletes
// it when it refuses to show. Make one with MakeObject; never use it after a false Display or
// after it ended.
class KXCOMN_API CPopup : public host::MiniFrame {
public:
    ~CPopup() override;

    // A new pop-up, not yet shown.
    static CPopup* MakeObject();

    // Shows control in the pop-up below the caller's screen rectangle rect and returns true.
    // False, with this object deleted, for a null control, a receiver that refuses in
    // PrepareShow, or a window that cannot be created. receiver may be null.
    bool Display(host::WindowHandle control, host::WindowHandle caller, const host::RectPx& rect,
                 IPopupCtrlEvent* receiver);

    host::LResult OnMessage(host::Message& m) override;
    // Escape ends the pop-up aborted; keys and left-button presses go to the receiver.
    bool PreTranslate(host::Message& m) override;
    // Deletes this object.
    void OnFinalDestroy() override;

    host::WindowHandle Caller() const { return m_caller; }
    host::WindowHandle Control() const { return m_control; }

protected:
    CPopup();

    // Tells the receiver, hides the control and gives it back to its previous parent, destroys
    // the pop-up (which deletes this object; only once, however often it is called while ending)
    // and, with focus, gives the caller the focus.
    void EndPopup(bool abort, bool focus);
    void OnActivate(bool active, host::WindowHandle other);
    void OnCancelMode();

private:
    host::WindowHandle m_caller;
    host::WindowHandle m_control;
    IPopupCtrlEvent* m_receiver = nullptr;
    host::WindowHandle m_previousParent;
    bool m_ending = false;
};

// The client rectangle of a window (at 0,0); empty for a null or dead window.
class KXCOMN_API CClientRect : public host::RectPx {
public:
    explicit CClientRect(host::WindowHandle window);
    explicit CClientRect(const host::Window* window);
};

// The window rectangle of a window in screen coordinates; empty for a null or dead window.
class KXCOMN_API CWindowRect : public host::RectPx {
public:
    explicit CWindowRect(host::WindowHandle window);
    explicit CWindowRect(const host::Window* window);
};
