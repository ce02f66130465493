/*
 * Moves a dialog to the screen position of its owner's top-left corner; a dialog whose owner
 * window does not exist stays put.
 */
#include "AddIn/WireMark/projects/parent_corner.h"

#include "host/ui/controls.h"

namespace wiremark {

void PlaceAtParentCorner(host::Dialog& dialog)
{
    const host::WindowHandle owner = dialog.Handle().Owner();
    if (!owner.Exists())
        return;
    const host::RectPx frame = owner.ScreenRect();
    (void)dialog.Handle().PlaceEx({}, {frame.left, frame.top, 0, 0},
                                  host::place::kNoSize | host::place::kNoZOrder);
}

}  // namespace wiremark
