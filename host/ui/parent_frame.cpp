// Finding the frame above a window.
#include "host/ui/parent_frame.h"

#include "host/ui/control_bar.h"
#include "host/ui/frame_window.h"
#include "host/ui/framework.h"

namespace host {
namespace {

bool IsFrame(WindowHandle window)
{
    const Window* bound = Window::FromHandle(window);
    return dynamic_cast<const FrameWindow*>(bound) != nullptr ||
           dynamic_cast<const MiniFrame*>(bound) != nullptr;
}

// A child's parent; a top-level window's owner.
WindowHandle Above(WindowHandle window)
{
    const WindowHandle parent = window.Parent();
    return parent.IsNull() ? window.Owner() : parent;
}

}  // namespace

WindowHandle ParentFrame(WindowHandle window)
{
    if (!window.Exists())
        return {};
    for (WindowHandle w = Above(window); !w.IsNull(); w = Above(w)) {
        if (IsFrame(w))
            return w;
    }
    return {};
}

}  // namespace host
