// The current drawing view for drawing code: viewport description, pixel conversion, canvas.
#include "host/editor/drawing_view.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_render.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/editor/zoomed_view.h"
#include "host/ui/paint_scope.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_handle.h"

#include <cmath>

namespace host {

namespace {

// Off: the view's fixed mapping, one drawing unit per pixel. Main thread only.
bool& FollowZoom()
{
    static bool follow = false;
    return follow;
}

Matrix3d ViewWorldToPixel()
{
    Document* doc = DocumentManager::Get().Current();
    return doc != nullptr ? DocumentViewToPixel(*doc) : Matrix3d::Identity();
}

WindowHandle CurrentViewWindow()
{
    Document* doc = DocumentManager::Get().Current();
    return doc != nullptr ? doc->ViewHandle() : WindowHandle{};
}

}  // namespace

void SetViewPixelsFollowZoom(bool follow)
{
    FollowZoom() = follow;
}

bool ViewPixelsFollowZoom()
{
    return FollowZoom();
}

Matrix3d DocumentViewToPixel(Document& doc)
{
    if (!FollowZoom())
        return Matrix3d::Identity();
    const WindowHandle view = doc.ViewHandle();
    const SizePx size = view.Exists() ? view.ClientRect().Size() : SizePx{};
    const Extents2d window = ViewWorldWindow(DocumentView(doc));
    if (size.cx < 1 || size.cy < 1 || !window.IsValid())
        return Matrix3d::Identity();
    return WindowToPixel(window, size);
}

ViewportInfo CurrentViewport()
{
    const ViewParams view = CurrentView();
    ViewportInfo info;
    info.number = GetVarInt(L"CVPORT");
    info.viewDirection = view.direction;
    info.worldToEye = WorldToDisplay(view);
    info.worldToPixel = ViewWorldToPixel();
    // The mapping keeps proportions: its X scale is the pixels a drawing unit spans.
    const double scale = std::abs(info.worldToPixel(0, 0));
    info.pixelSize = scale > 0 ? 1.0 / scale : 1.0;
    return info;
}

PointPx WorldToPixel(int, const Point3d& world)
{
    const Matrix3d toPixel = ViewWorldToPixel();
    // Only X and Y reach the screen: a point's elevation does not move its pixel.
    const Point3d p = toPixel * Point3d(world.x, world.y, 0.0);
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

Point3d PixelToWorld(int, PointPx pixel)
{
    // The mapping scales and moves X and Y apart (WindowToPixel): undone one axis at a time.
    const Matrix3d m = ViewWorldToPixel();
    return {(pixel.x - m(0, 3)) / m(0, 0), (pixel.y - m(1, 3)) / m(1, 1), 0.0};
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
