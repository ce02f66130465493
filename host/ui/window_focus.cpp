// Keyboard focus, activation and mouse capture, with the notifications each change sends.
#include "host/ui/detail/window_registry.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_handle.h"

namespace host {

namespace detail {

WindowHandle SetFocusTo(WindowHandle window)
{
    auto& registry = WindowRegistry::Get();
    const WindowHandle previous = registry.focus;
    if (previous == window)
        return previous;
    registry.focus = window;
    if (previous.Exists())
        Send(previous, msg::kKillFocus, window.Value());
    // The kill-focus handler may have moved the focus on; then that move stands.
    if (!window.IsNull() && registry.focus == window)
        Send(window, msg::kSetFocus, previous.Value());
    return previous;
}

void SetActiveTo(WindowHandle topLevel)
{
    auto& registry = WindowRegistry::Get();
    const WindowHandle previous = registry.active;
    if (previous == topLevel)
        return;
    registry.active = topLevel;
    if (previous.Exists())
        Send(previous, msg::kActivate, 0, topLevel.AsLParam());
    if (topLevel.IsNull()) {
        if (registry.focus.Exists() &&
            (registry.focus == previous || registry.focus.IsDescendantOf(previous)))
            SetFocusTo({});
        return;
    }
    if (registry.active == topLevel)
        Send(topLevel, msg::kActivate, 1, previous.AsLParam());
}

void LeaveSubtree(WindowHandle window, unsigned what)
{
    auto& registry = WindowRegistry::Get();
    const auto inside = [window](WindowHandle h) {
        return !h.IsNull() && (h == window || h.IsDescendantOf(window));
    };
    if ((what & kLeaveCapture) != 0 && inside(registry.capture))
        ReleaseMouse();
    if ((what & kLeaveFocus) != 0 && inside(registry.focus))
        SetFocusTo({});
    if ((what & kLeaveActivation) != 0 && inside(registry.active)) {
        const WindowHandle owner = window.Owner();
        const WindowRecord* ownerRecord = registry.Find(owner);
        if (ownerRecord != nullptr && !ownerRecord->destroying && owner.IsVisible())
            SetActiveTo(owner);
        else
            SetActiveTo({});
    }
}

}  // namespace detail

WindowHandle WindowHandle::TakeFocus() const
{
    auto& registry = detail::WindowRegistry::Get();
    const detail::WindowRecord* record = registry.Find(*this);
    if (record == nullptr || record->destroying || (record->style & style::kDisabled) != 0)
        return {};
    const WindowHandle previous = registry.focus;
    if (previous == *this)
        return previous;
    // Activation comes first; its default handling may already move the focus to the top window.
    const WindowHandle top = TopLevel();
    if (registry.active != top)
        detail::SetActiveTo(top);
    if (!Exists())
        return {};
    detail::SetFocusTo(*this);
    return previous;
}

bool WindowHandle::Activate() const
{
    const detail::WindowRecord* record = detail::WindowRegistry::Get().Find(*this);
    if (record == nullptr || record->destroying)
        return false;
    detail::SetActiveTo(TopLevel());
    return true;
}

WindowHandle WindowHandle::CaptureMouse() const
{
    auto& registry = detail::WindowRegistry::Get();
    if (!Exists())
        return {};
    const WindowHandle previous = registry.capture;
    if (previous == *this)
        return previous;
    registry.capture = *this;
    if (previous.Exists())
        Send(previous, msg::kCaptureChanged, 0, AsLParam());
    return previous;
}

WindowHandle FocusedWindow()
{
    return detail::WindowRegistry::Get().focus;
}

WindowHandle ActiveWindow()
{
    return detail::WindowRegistry::Get().active;
}

WindowHandle MouseCaptureWindow()
{
    return detail::WindowRegistry::Get().capture;
}

bool ReleaseMouse()
{
    auto& registry = detail::WindowRegistry::Get();
    const WindowHandle previous = registry.capture;
    if (previous.IsNull())
        return false;
    registry.capture = {};
    if (previous.Exists())
        Send(previous, msg::kCaptureChanged, 0, 0);
    return true;
}

}  // namespace host
