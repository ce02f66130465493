// Document view windows and the mapping of drawing points to their pixels.
#include "host/editor/document_view.h"

#include "host/db/color.h"
#include "host/db/entities/solid.h"
#include "host/editor/document.h"
#include "host/editor/drawing_view.h"
#include "host/editor/double_click.h"
#include "host/editor/document_manager.h"
#include "host/ui/canvas.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_messages.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/painting.h"
#include "host/ui/view.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace host {

namespace {

constexpr Rgb kViewBackground{255, 255, 255};

// The hint on the view until its next repaint; main thread only.
std::unique_ptr<Entity>& ViewHint()
{
    static std::unique_ptr<Entity> hint;
    return hint;
}

LResult DrawingViewProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kPaint) {
        // The view paints its background: a repaint takes away what was drawn straight on it.
        PaintScope paint(window, wParam);
        paint.Target().FillSolid(paint.Invalid(), kViewBackground);
        ViewHint().reset();
        return 0;
    }
    if (id == msg::kLeftButtonDoubleClick) {
        // The drawing's double-click editing: the window-message filters have seen the message
        // on its way out of the queue, and the held keys stay readable through KeyState.
        const PointPx client = PointFromLParam(lParam);
        (void)InvokeDoubleClickAt(PixelToWorld(0, client));
        return 0;
    }
    return DefaultProcedure(window, id, wParam, lParam);
}

bool EnsureClass()
{
    if (FindWindowClass(kDrawingViewClass))
        return true;
    WindowClass cls;
    cls.name = std::wstring(kDrawingViewClass);
    cls.proc = &DrawingViewProcedure;
    cls.background = kViewBackground;
    cls.cursor = 32512;
    return RegisterWindowClass(cls);
}

}  // namespace

void ShowViewHint(const std::vector<PointPx>& polygon, Rgb color)
{
    ViewHint().reset();
    Canvas* canvas = DrawingViewCanvas();
    if (canvas == nullptr || polygon.size() < 3)
        return;
    const int level = canvas->PushState();
    (void)canvas->Use(Pen{kPenSolid, 1, color});
    (void)canvas->Use(SolidBrush(color));
    canvas->DrawPolygon(polygon);
    (void)canvas->PopState(level);
    // A solid has three or four corners: the fourth repeats the third for a triangle.
    const auto corner = [&](std::size_t i) {
        return PixelToWorld(0, polygon[std::min(i, polygon.size() - 1)]);
    };
    auto solid = std::make_unique<Solid>(corner(0), corner(1), corner(2), corner(3));
    (void)solid->SetColor(Color::FromRgb(color.r, color.g, color.b));
    ViewHint() = std::move(solid);
}

const Entity* ShownViewHint()
{
    return ViewHint().get();
}

namespace {

WindowHandle ViewArea()
{
    FrameWindow& frame = MainFrame();
    if (View* view = frame.ActiveView())
        return view->Handle();
    return frame.Handle();
}

// Queued mouse points are drawing points in the current document's view.
PointPx CurrentViewPixels(const Point3d& point)
{
    Document* doc = DocumentManager::Get().Current();
    return doc != nullptr ? DrawingToScreenPixels(doc->ViewHandle(), point)
                          : PointPx{static_cast<int>(std::lround(point.x)),
                                    static_cast<int>(std::lround(point.y))};
}

}  // namespace

WindowHandle CreateDrawingViewWindow()
{
    if (!EnsureClass())
        return {};
    SetMouseRouting({&CurrentViewPixels, &MouseTargetAt});
    const WindowHandle area = ViewArea();
    WindowSpec spec;
    spec.className = std::wstring(kDrawingViewClass);
    spec.style = style::kChild | style::kVisible;
    spec.rect = area.ClientRect();
    spec.parent = area;
    return NewWindow(spec);
}

WindowHandle MdiClientWindow()
{
    return ViewArea();
}

std::vector<WindowHandle> MdiChildWindows()
{
    std::vector<WindowHandle> children;
    for (const WindowHandle child : MdiClientWindow().Children())
        if (child.ClassName() == kDrawingViewClass)
            children.push_back(child);
    return children;
}

int TileMdiChildren()
{
    std::vector<WindowHandle> shown;
    for (const WindowHandle child : MdiChildWindows())
        if ((child.Style() & style::kMinimize) == 0)
            shown.push_back(child);
    if (shown.empty())
        return 0;
    const RectPx area = MdiClientWindow().ClientRect();
    const int count = static_cast<int>(shown.size());
    const int width = (area.right - area.left) / count;
    for (int i = 0; i < count; ++i) {
        const int left = area.left + i * width;
        // The last column takes what the division left over.
        const int right = i + 1 == count ? area.right : left + width;
        shown[static_cast<std::size_t>(i)].Place(RectPx{left, area.top, right, area.bottom});
    }
    return count;
}

PointPx DrawingToScreenPixels(WindowHandle view, const Point3d& point)
{
    Matrix3d toPixel = Matrix3d::Identity();
    for (Document* doc : DocumentManager::Get().All())
        if (doc->ViewHandle() == view)
            toPixel = DocumentViewToPixel(*doc);
    const Point3d p = toPixel * Point3d(point.x, point.y, 0.0);
    const PointPx client{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    return view.ToScreen(client);
}

WindowHandle MouseTargetAt(PointPx screen)
{
    Document* doc = DocumentManager::Get().Current();
    const WindowHandle docView = doc != nullptr ? doc->ViewHandle() : WindowHandle{};
    const WindowHandle under = WindowUnderPoint(screen);
    if (under.IsNull() || under.ClassName() == kDrawingViewClass ||
        (!docView.IsNull() && under == docView.Parent()))
        return docView.IsNull() ? under : docView;
    return under;
}

}  // namespace host
