// The current drawing view for drawing code: viewport description, pixel conversion, canvas.
#include "host/editor/drawing_view.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/ui/paint_scope.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_handle.h"

#include <cmath>

namespace host {

namespace {

// The view's fixed mapping: one drawing unit per pixel, y downwards from the top-left corner.
Matrix3d ViewWorldToPixel()
{
    return Matrix3d::Identity();
}

WindowHandle CurrentViewWindow()
{
    Document* doc = DocumentManager::Get().Current();
    return doc != nullptr ? doc->ViewHandle() : WindowHandle{};
}

}  // namespace

ViewportInfo CurrentViewport()
{
    const ViewParams view = CurrentView();
    ViewportInfo info;
    info.number = GetVarInt(L"CVPORT");
    info.viewDirection = view.direction;
    info.worldToEye = WorldToDisplay(view);
    info.worldToPixel = ViewWorldToPixel();
    info.pixelSize = 1.0;
    return info;
}

PointPx WorldToPixel(int, const Point3d& world)
{
    const Point3d p = ViewWorldToPixel() * world;
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

Point3d PixelToWorld(int, PointPx pixel)
{
    return {static_cast<double>(pixel.x), static_cast<double>(pixel.y), 0.0};
}

Canvas* DrawingViewCanvas()
{
    const WindowHandle view = CurrentViewWindow();
    return view.Exists() ? BackingCanvas(view) : nullptr;
}

bool RepaintDrawingView()
{
    const WindowHandle view = CurrentViewWindow();
    if (!view.Exists())
        return false;
    view.Invalidate();
    Send(view, msg::kPaint);
    return true;
}

}  // namespace host
