// The pop-up host window: placement at the screen's edges, the life of the pop-up from Display
// to EndPopup, and the routing of the hosted control's input to the receiver.
#include "kxcomn/ui/popup.h"

#include "host/ui/frame_activation.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/parent_frame.h"
#include "host/ui/screen_metrics.h"

#include <algorithm>

namespace kxcomn {

namespace {

constexpr unsigned kPopupEscapeKey = 0x1B;

}  // namespace

host::RectPx PopupRect(const host::RectPx& callerRect, host::SizePx size, host::SizePx screen)
{
    const int w = size.cx;
    const int h = size.cy;
    int x = callerRect.left;
    int y = callerRect.bottom;
    if (screen.cx < x + w)
        x = callerRect.right - w;
    if (screen.cy < y + h)
        y = callerRect.top - h;
    if (screen.cx < x + w)
        x = screen.cx - w;
    if (screen.cy < y + h)
        y = screen.cy - h;
    x = std::max(x, 0);
    y = std::max(y, 0);
    return {x, y, x + w, y + h};
}

}  // namespace kxcomn

IPopupCtrlEvent::~IPopupCtrlEvent() = default;

CPopup::CPopup() = default;

CPopup::~CPopup() = default;

CPopup* CPopup::MakeObject()
{
    return new CPopup;
}

bool CPopup::Display(host::WindowHandle control, host::WindowHandle caller,
                     const host::RectPx& rect, IPopupCtrlEvent* receiver)
{
    if (control.IsNull() || !control.Exists()) {
        delete this;
        return false;
    }
    m_control = control;
    m_caller = caller;
    m_receiver = receiver;
    if (m_receiver != nullptr && !m_receiver->PrepareShow(control, caller, rect)) {
        delete this;
        return false;
    }

    const host::RectPx placed =
        kxcomn::PopupRect(rect, control.PlacedRect().Size(), host::ScreenSizePx());
    // The pop-up belongs to the control's frame, unless that is the application's main frame.
    host::WindowHandle owner = host::ParentFrame(control);
    if (host::IsMainWindow(owner))
        owner = {};
    const unsigned popupStyle =
        host::style::kPopup | (caller.IsNull() ? 0u : host::style::kMiniFrameSyncActive);
    // A refused creation has already deleted this object through OnFinalDestroy.
    if (!Create({.text = L"", .style = popupStyle, .rect = placed, .parent = owner, .id = 0}))
        return false;

    m_previousParent = control.Reparent(Handle());
    control.PlaceEx({}, {0, 0, placed.Width(), placed.Height()},
                    host::place::kNoSize | host::place::kNoZOrder | host::place::kShowWindow);
    Handle().Show(host::ShowCommand::Show);
    if (m_receiver != nullptr)
        m_receiver->Shown();
    return true;
}

void CPopup::EndPopup(bool abort, bool focus)
{
    if (m_receiver != nullptr)
        m_receiver->Hidden(abort, focus);
    if (m_control.Exists()) {
        m_control.Show(host::ShowCommand::Hide);
        m_control.Reparent(m_previousParent);
    }
    // Destroying the window deletes this object: only locals from here on.
    const host::WindowHandle caller = m_caller;
    if (!m_ending) {
        m_ending = true;
        Handle().Destroy();
    }
    if (focus && caller.Exists())
        caller.TakeFocus();
}

void CPopup::OnActivate(bool active, host::WindowHandle other)
{
    if (active || m_ending)
        return;
    // Destroyed with its owner: the control goes down with the pop-up, nobody is told.
    if (Handle().IsBeingDestroyed()) {
        m_ending = true;
        return;
    }
    // Clicking the caller's own frame hands the focus back to the caller; clicking anything
    // else leaves the focus to whatever was clicked.
    const bool backToCaller = !m_caller.IsNull() && other == host::ParentFrame(m_caller);
    EndPopup(true, backToCaller);
}

// The pop-up's choice on cancel mode (a message box or another modal loop taking over): it ends
// aborted, handing the control back hidden, and leaves the focus to whoever cancelled.
void CPopup::OnCancelMode()
{
    if (!m_ending)
        EndPopup(true, false);
}

host::LResult CPopup::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kActivate: {
            const host::LResult result = Default(m);
            OnActivate(host::LowWord(m.wParam) != 0,
                       host::WindowHandle::FromValue(static_cast<std::uintptr_t>(m.lParam)));
            return result;
        }
        case host::msg::kDestroy:
            m_ending = true;
            return MiniFrame::OnMessage(m);
        case host::msg::kCancelMode: {
            const host::LResult result = Default(m);
            OnCancelMode();
            return result;
        }
        default:
            return MiniFrame::OnMessage(m);
    }
}

bool CPopup::PreTranslate(host::Message& m)
{
    if (m.id == host::msg::kKeyDown && m.wParam == kxcomn::kPopupEscapeKey) {
        EndPopup(true, true);
        return true;
    }
    int code = 0;
    if (m.id == host::msg::kKeyDown || m.id == host::msg::kLeftButtonDown ||
        m.id == host::msg::kLeftButtonUp) {
        IPopupCtrlEvent* sink = m_receiver;
        if (sink != nullptr && m.window != m_control)
            sink = sink->SinkForWindow(m.window);
        if (sink != nullptr) {
            if (m.id == host::msg::kKeyDown)
                code = sink->KeyDown(static_cast<unsigned>(m.wParam), host::LowWord(m.lParam),
                                     host::HighWord(m.lParam));
            else if (m.id == host::msg::kLeftButtonDown)
                code = sink->LeftButtonDown(static_cast<unsigned>(m.wParam),
                                            host::PointFromLParam(m.lParam));
            else
                code = sink->LeftButtonUp(static_cast<unsigned>(m.wParam),
                                          host::PointFromLParam(m.lParam));
        }
    }
    switch (code) {
        case kxcomn::popup_action::kConsume:
            return true;
        case kxcomn::popup_action::kAccept:
            EndPopup(false, true);
            return true;
        case kxcomn::popup_action::kAbort:
            EndPopup(true, true);
            return true;
        default:
            return MiniFrame::PreTranslate(m);
    }
}

void CPopup::OnFinalDestroy()
{
    delete this;
}

namespace {

host::WindowHandle RectSourceHandle(const host::Window* window)
{
    return window == nullptr ? host::WindowHandle{} : window->Handle();
}

}  // namespace

CClientRect::CClientRect(host::WindowHandle window) : host::RectPx{}
{
    if (window.Exists())
        static_cast<host::RectPx&>(*this) = window.ClientRect();
}

CClientRect::CClientRect(const host::Window* window) : CClientRect(RectSourceHandle(window)) {}

CWindowRect::CWindowRect(host::WindowHandle window) : host::RectPx{}
{
    if (window.Exists())
        static_cast<host::RectPx&>(*this) = window.ScreenRect();
}

CWindowRect::CWindowRect(const host::Window* window) : CWindowRect(RectSourceHandle(window)) {}
