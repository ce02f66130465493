#include "AddIn/KXIfc/import/progress_placement.h"

#include "AddIn/KXIfc/ui/progress_window.h"

#include "host/editor/document_view.h"

namespace kxifc {

void MoveToActiveViewCorner(const CProgressWnd& progress)
{
    const auto views = host::MdiChildWindows();  // topmost, the active one, first
    if (views.empty() || progress.Handle().IsNull())
        return;
    const host::RectPx view = views.front().ScreenRect();
    const host::WindowHandle window = progress.Handle();
    // The window's rectangle is kept in its parent's client coordinates when it has one.
    const host::RectPx placed = window.PlacedRect();
    const host::RectPx screen = window.ScreenRect();
    const int dx = view.left - screen.left, dy = view.top - screen.top;
    (void)window.Place({placed.left + dx, placed.top + dy, placed.right + dx, placed.bottom + dy});
}

}  // namespace kxifc
