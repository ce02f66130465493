// The activation look of frames and their sync-active mini-frames.
#include "host/ui/frame_activation.h"

#include "host/ui/control_bar.h"

namespace host {

namespace {

// The bit means sync-active only on a mini-frame; other windows use it for styles of their own.
bool IsSyncActive(WindowHandle window)
{
    return (window.Style() & style::kMiniFrameSyncActive) != 0 &&
           dynamic_cast<MiniFrame*>(Window::FromHandle(window)) != nullptr;
}

}  // namespace

bool ShowsActive(WindowHandle frame)
{
    if (frame.IsNull() || !frame.Exists())
        return false;
    const WindowHandle active = ActiveWindow();
    if (active == frame)
        return true;
    // The active window lends its look up its chain of sync-active owned windows.
    for (WindowHandle w = active; !w.IsNull() && IsSyncActive(w); w = w.Owner()) {
        if (w.Owner() == frame)
            return true;
    }
    // A sync-active window borrows its owner's look.
    return IsSyncActive(frame) && !frame.Owner().IsNull() && ShowsActive(frame.Owner());
}

}  // namespace host
