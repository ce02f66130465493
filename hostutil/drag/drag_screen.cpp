// The drawing view as the drag draws on it straight: its window, a device context over its canvas,
// its repaint, and guide lines drawn with a pen in pixels of a viewport.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_shared.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_view.h"
#include "host/ui/device_context.h"

namespace hostutil::drag {

host::WindowHandle DrawingView()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    return doc != nullptr ? doc->ViewHandle() : host::WindowHandle();
}

}  // namespace hostutil::drag

std::unique_ptr<host::DeviceContext> CDrag::GetDC() const
{
    host::Canvas* canvas = host::DrawingViewCanvas();
    return canvas != nullptr ? std::make_unique<host::DeviceContext>(*canvas) : nullptr;
}

void CDrag::RedrawView() const
{
    (void)host::RepaintDrawingView();
}

void CDrag::WinDrag(host::DeviceContext& dc, int count, const host::Point3d* points, int viewport,
                    const host::Pen& pen)
{
    if (points == nullptr || count < 1)
        return;
    const host::Pen previous = dc.SelectPen(pen);
    (void)dc.MoveTo(host::WorldToPixel(viewport, points[0]));
    for (int i = 1; i < count; ++i)
        dc.LineTo(host::WorldToPixel(viewport, points[i]));
    (void)dc.SelectPen(previous);
}

void CDrag::DrawGuidesOnScreen(const host::Point3d* points, int count)
{
    // What was drawn on the screen before goes with the repaint; these lines stay until the next.
    m_screenDrawn = 1;
    RedrawView();
    const std::unique_ptr<host::DeviceContext> dc = GetDC();
    if (dc == nullptr)
        return;
    const host::Pen dottedRed{host::kPenDot, 1, {255, 0, 0}};
    WinDrag(*dc, count, points, host::CurrentViewport().number, dottedRed);
}
