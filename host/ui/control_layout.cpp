// Run-time layout of a window's controls: shown, hidden, moved and the window resized.
#include "host/ui/control_layout.h"

namespace host {
namespace {

// Calls change for each child of parent with one of the ids; the number of children found.
template <class Change>
int ForEachControl(WindowHandle parent, std::span<const int> ids, Change change)
{
    int found = 0;
    for (const int id : ids) {
        const WindowHandle control = parent.Child(id);
        if (control.IsNull())
            continue;
        change(control);
        ++found;
    }
    return found;
}

}  // namespace

int ShowControls(WindowHandle parent, std::span<const int> ids, bool show)
{
    return ForEachControl(parent, ids, [show](WindowHandle control) {
        (void)control.Show(show ? ShowCommand::Show : ShowCommand::Hide);
    });
}

int MoveControlsBy(WindowHandle parent, std::span<const int> ids, int dx, int dy)
{
    return ForEachControl(parent, ids, [dx, dy](WindowHandle control) {
        RectPx rect = control.PlacedRect();
        rect.Offset(dx, dy);
        (void)control.Place(rect);
    });
}

int MoveControlsToTop(WindowHandle parent, std::span<const int> ids, int y)
{
    return ForEachControl(parent, ids, [y](WindowHandle control) {
        RectPx rect = control.PlacedRect();
        rect.Offset(0, y - rect.top);
        (void)control.Place(rect);
    });
}

bool SetWindowHeight(WindowHandle window, int heightPx)
{
    if (!window.Exists() || heightPx < 0)
        return false;
    RectPx rect = window.PlacedRect();
    rect.bottom = rect.top + heightPx;
    return window.Place(rect);
}

}  // namespace host
