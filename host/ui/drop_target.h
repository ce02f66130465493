// Drop targets: a window registers an object that answers what a drop of files onto it would do
// (copy, move, link or nothing). A drop asks the target under it; a window with none takes
// nothing. Registration ends with the target object or the window. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/export.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

namespace host {

enum class DropEffect { None, Copy, Move, Link };

class HOST_API DropTarget {
public:
    DropTarget() = default;
    DropTarget(const DropTarget&) = delete;
    DropTarget& operator=(const DropTarget&) = delete;
    virtual ~DropTarget();  // revokes

    // Registers this object as window's drop target (replacing another one of the window).
    // False for a window that does not exist.
    bool Register(WindowHandle window);
    void Revoke();
    bool IsRegistered() const { return !m_window.IsNull(); }
    WindowHandle Window() const { return m_window; }

    // What dragging the files over the client point would do; default: nothing.
    virtual DropEffect OnDragOver(const StringList& files, PointPx client);
    // The drop itself: what was done; default: nothing.
    virtual DropEffect OnDrop(const StringList& files, PointPx client);

private:
    WindowHandle m_window;
};

// Drops the files onto window at its client point: the effect its registered target reports,
// None when it has none (or it no longer exists).
HOST_API DropEffect DropFiles(WindowHandle window, const StringList& files, PointPx client);
// The target registered for window; null when none.
HOST_API DropTarget* RegisteredDropTarget(WindowHandle window);

}  // namespace host
