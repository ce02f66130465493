// PaintScope: how a window handles its paint message. It hands out the canvas the message carries
// (a render of the window tree passes one) or else the window's backing canvas, clipped to the part
// that needs paint, and marks the window painted when it ends.
#pragma once

#include "host/export.h"
#include "host/ui/fwd.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

#include <cstddef>
#include <memory>

namespace host {

class Canvas;

class HOST_API PaintScope {
public:
    // For a paint message (kPaint; wParam: a Canvas* or 0). With no canvas in the message the
    // window's backing canvas is used, clipped to the invalid part.
    explicit PaintScope(const Message& paint);
    PaintScope(WindowHandle window, WParam paintWParam);
    // Restores the canvas state and validates the window.
    ~PaintScope();

    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    // The canvas to draw the client area on, its top-left corner at 0,0.
    Canvas& Target() { return *m_canvas; }
    // The part that needs paint (client coordinates): the whole client area when the window had
    // nothing invalid (a render, or a paint sent directly).
    RectPx Invalid() const { return m_invalid; }
    WindowHandle Window() const { return m_window; }

private:
    WindowHandle m_window;
    Canvas* m_canvas = nullptr;
    RectPx m_invalid{};
    int m_stateLevel = 0;
    std::unique_ptr<Canvas> m_spare;  // for a dead window, so handlers need no check
};

// The canvas a window paints on when its paint message carries none: one per window, the size
// of its client area (made again, blank, when that size changed). Null for a dead window. The
// canvas belongs to the host and goes when the window does.
HOST_API Canvas* BackingCanvas(WindowHandle window);
// How many windows have a backing canvas now.
HOST_API std::size_t BackingCanvasCount();

}  // namespace host
