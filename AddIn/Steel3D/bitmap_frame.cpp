/*
 * Paints in two steps: the base window handles the paint message first, then the bitmap is drawn
 * over it. Reversing the order would let the frame cover the picture. Other messages go straight
 * to the base class.
 */
#include "AddIn/Steel3D/bitmap_frame.h"

#include "host/ui/canvas.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"

namespace steel3d {

host::LResult BitmapFrame::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kPaint)
        return host::Window::OnMessage(m);
    const host::LResult result = host::Window::OnMessage(m);
    host::PaintScope paint(Handle(), m.wParam);
    (void)DrawPicture(paint.Target());
    return result;
}

bool BitmapFrame::DrawPicture(host::Canvas& canvas) const
{
    return m_picture.DrawBitmapResource(&canvas, m_bitmapId, {0, 0});
}

}  // namespace steel3d
