// A window moved to the centre of another's screen rectangle.
#include "host/ui/window_centring.h"

#include "host/ui/messages.h"

namespace host {

bool CentreWindowOver(WindowHandle window, WindowHandle over)
{
    if (!window.Exists() || !over.Exists())
        return false;
    const RectPx mine = window.ScreenRect();
    const RectPx target = over.ScreenRect();
    PointPx topLeft{target.left + (target.Width() - mine.Width()) / 2,
                    target.top + (target.Height() - mine.Height()) / 2};
    if ((window.Style() & style::kChild) != 0 && !window.Parent().IsNull())
        topLeft = window.Parent().ToClient(topLeft);
    return window.Place({topLeft.x, topLeft.y, topLeft.x + mine.Width(),
                         topLeft.y + mine.Height()});
}

}  // namespace host
