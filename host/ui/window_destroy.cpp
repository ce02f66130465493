// Window destruction in the platform's order: owned windows first; then destroy to the window and
// to its children, parents before children; then non-client destroy, children before parents.
// Exists() turns false for each window once its non-client destroy has been handled.
#include <algorithm>
#include <vector>

#include "host/ui/detail/window_registry.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_handle.h"

namespace host {

namespace {

std::vector<detail::WindowGoneListener>& GoneListeners()
{
    static std::vector<detail::WindowGoneListener> listeners;
    return listeners;
}

void MarkDestroying(WindowHandle window)
{
    auto* record = detail::WindowRegistry::Get().Find(window);
    if (record == nullptr)
        return;
    record->destroying = true;
    for (WindowHandle child : record->children)
        MarkDestroying(child);
}

void SendDestroy(WindowHandle window)
{
    Send(window, msg::kDestroy);
    // Children as they are now: a destroy handler may have added or reparented some.
    for (WindowHandle child : window.Children())
        SendDestroy(child);
}

void Finish(WindowHandle window)
{
    for (WindowHandle child : window.Children())
        Finish(child);
    if (!window.Exists())
        return;
    Send(window, msg::kNcDestroy);
    detail::ForgetQueuedFor(window);
    auto& registry = detail::WindowRegistry::Get();
    Window* bound = nullptr;
    if (auto* record = registry.Find(window))
        bound = record->bound;
    // Nothing may keep pointing at a window that is gone.
    if (registry.focus == window)
        registry.focus = {};
    if (registry.capture == window)
        registry.capture = {};
    if (registry.active == window)
        registry.active = {};
    registry.Remove(window);
    for (detail::WindowGoneListener listener : GoneListeners())
        listener(window);
    if (bound != nullptr)
        detail::WindowBinding::Finish(bound);
}

}  // namespace

void detail::AddWindowGoneListener(WindowGoneListener listener)
{
    auto& listeners = GoneListeners();
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

bool WindowHandle::Destroy() const
{
    auto& registry = detail::WindowRegistry::Get();
    const detail::WindowRecord* record = registry.Find(*this);
    if (record == nullptr || record->destroying)
        return false;
    const std::vector<WindowHandle> topLevel = registry.TopLevel();
    for (WindowHandle window : topLevel) {
        if (window.Owner() == *this && window != *this)
            window.Destroy();
    }
    if (!Exists())
        return true;
    // Children cannot be destroyed on their own once their parent's destruction has started.
    MarkDestroying(*this);
    detail::LeaveSubtree(*this, detail::kLeaveAll);
    SendDestroy(*this);
    Finish(*this);
    return true;
}

}  // namespace host
