// Painting a window and its children onto one canvas: each window draws its client area onto a
// canvas of its own, which is then copied into place, so controls always paint at 0,0.
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/message.h"

namespace host {

void PaintWindow(WindowHandle window, Canvas& canvas)
{
    Send(window, msg::kPaint, reinterpret_cast<WParam>(&canvas));
}

void PaintWindowTree(WindowHandle window, Canvas& canvas)
{
    PaintWindow(window, canvas);
    const auto children = window.Children();
    // Children are listed topmost first; paint the bottom ones first so the top ones cover them.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((it->Style() & style::kVisible) == 0)
            continue;
        const PointPx origin = window.ToScreen({0, 0});
        const PointPx childOrigin = it->ToScreen({0, 0});
        const RectPx client = it->ClientRect();
        Canvas own(client.Width(), client.Height(), classic_color::kFace);
        PaintWindowTree(*it, own);
        canvas.Blit(MakeRectPx({childOrigin.x - origin.x, childOrigin.y - origin.y}, client.Size()),
                    own, {0, 0});
    }
}

}  // namespace host
