#include "AddIn/KxKXCAL/ui/view_corner.h"

#include "host/editor/document_view.h"

void CalComn_PlaceAtViewCorner(host::WindowHandle window)
{
    const auto views = host::MdiChildWindows();  // topmost, the active one, first
    if (views.empty() || window.IsNull())
        return;
    const host::RectPx view = views.front().ScreenRect();
    // The window's rectangle is kept in its parent's client coordinates when it has one.
    const host::RectPx placed = window.PlacedRect();
    const host::RectPx screen = window.ScreenRect();
    const int dx = view.left - screen.left;
    const int dy = view.top - screen.top;
    (void)window.Place({placed.left + dx, placed.top + dy, placed.right + dx, placed.bottom + dy});
}
