// Rendering a window tree: the plain frame of each window, its client area through its paint
// message, its visible children copied in bottom-first so the topmost ends up in front.
#include "host/ui/window_render.h"

#include "host/ui/canvas.h"
#include "host/ui/font_object.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <algorithm>

namespace host {

namespace {

int FrameThicknessPx(unsigned windowStyle)
{
    if ((windowStyle & style::kThickFrame) != 0)
        return kThickFramePx;
    if ((windowStyle & style::kDialogFrame) != 0)
        return kDialogFramePx;
    return (windowStyle & style::kBorder) != 0 ? kBorderPx : 0;
}

// Where the client area starts inside the window rectangle.
PointPx ClientOffset(WindowHandle window)
{
    const PointPx client = window.ToScreen({0, 0});
    const RectPx outer = window.ScreenRect();
    return {client.x - outer.left, client.y - outer.top};
}

Canvas RenderTree(WindowHandle window)
{
    const RectPx outer = window.ScreenRect();
    Canvas whole(outer.Width(), outer.Height(), classic_color::kFace);
    DrawWindowFrame(window, whole);
    Send(window, msg::kNcPaint, WParamFromPointer(&whole));

    const RectPx client = window.ClientRect();
    Canvas inside(client.Width(), client.Height(), classic_color::kFace);
    UseWindowFont(window, inside);
    Send(window, msg::kPaint, WParamFromPointer(&inside));
    const auto children = window.Children();  // topmost first
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((it->Style() & style::kVisible) == 0)
            continue;
        const Canvas child = RenderTree(*it);
        inside.Blit(it->PlacedRect(), child, {0, 0});
    }
    whole.Blit(MakeRectPx(ClientOffset(window), client.Size()), inside, {0, 0});
    return whole;
}

// Whether top is a shown pop-up over the window: owned by the window's top-level window, not
// that window itself, and overlapping the window's rectangle.
bool ShowsOver(WindowHandle top, WindowHandle window)
{
    const WindowHandle owner = window.TopLevel();
    if (top == owner || top.Owner() != owner || !top.IsVisible())
        return false;
    return !IntersectionOf(top.ScreenRect(), window.ScreenRect()).IsEmpty();
}

Status SavePicture(const Result<Canvas>& canvas, const std::wstring& path)
{
    if (!canvas)
        return canvas.status();
    if (!canvas->SavePng(path))
        return Status::WriteFailed;
    return Status::Ok;
}

}  // namespace

void DrawWindowFrame(WindowHandle window, Canvas& canvas)
{
    const unsigned windowStyle = window.Style();
    const RectPx outer{0, 0, window.ScreenRect().Width(), window.ScreenRect().Height()};
    const int frame = FrameThicknessPx(windowStyle);
    if (frame == kBorderPx) {
        canvas.FrameBox(outer, SolidBrush(frame_color::kBorder));
    } else if (frame > kBorderPx) {
        RectPx edgeBox = outer;
        canvas.DrawEdgeFrame(edgeBox, edge::kRaised, edge::kRect);
    }
    if ((windowStyle & style::kCaption) == style::kCaption) {
        const RectPx caption{frame, frame, outer.right - frame, frame + kCaptionPx};
        canvas.FillSolid(caption, frame_color::kCaption);
        canvas.PushState();
        canvas.SetBackTransparent(true);
        canvas.SetTextRgb(frame_color::kCaptionText);
        RectPx textBox{caption.left + 4, caption.top, caption.right - 2, caption.bottom};
        canvas.DrawTextIn(textBox, window.Text(),
                          text_flag::kSingleLine | text_flag::kVCenter | text_flag::kEndEllipsis |
                              text_flag::kNoPrefix);
        canvas.PopState();
    }
    if ((window.ExStyle() & style::kExClientEdge) != 0) {
        const PointPx at = ClientOffset(window);
        RectPx edgeBox = MakeRectPx(at, window.ClientRect().Size());
        const int extra = (windowStyle & style::kVScroll) != 0 ? kScrollBarPx : 0;
        const int extraDown = (windowStyle & style::kHScroll) != 0 ? kScrollBarPx : 0;
        edgeBox.right += extra;
        edgeBox.bottom += extraDown;
        edgeBox.Inflate(kClientEdgePx, kClientEdgePx);
        canvas.DrawEdgeFrame(edgeBox, edge::kSunken, edge::kRect);
    }
}

Result<Canvas> RenderWindow(WindowHandle window)
{
    if (!window.Exists())
        return Error{Status::InvalidInput, L"render: no such window"};
    return RenderTree(window);
}

Status RenderWindowToPng(WindowHandle window, const std::wstring& path)
{
    return SavePicture(RenderWindow(window), path);
}

Result<Canvas> RenderWindowWithPopups(WindowHandle window)
{
    auto canvas = RenderWindow(window);
    if (!canvas)
        return canvas;
    const RectPx outer = window.ScreenRect();
    const auto tops = TopWindows();  // topmost first
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        if (!ShowsOver(*it, window))
            continue;
        RectPx at = it->ScreenRect();
        at.Offset(-outer.left, -outer.top);
        // The blit keeps to the canvas, which cuts the pop-up to the window's rectangle.
        canvas->Blit(at, RenderTree(*it), {0, 0});
    }
    return canvas;
}

Status RenderWindowWithPopupsToPng(WindowHandle window, const std::wstring& path)
{
    return SavePicture(RenderWindowWithPopups(window), path);
}

Result<Canvas> RenderWindowWithMenu(WindowHandle window, const Menu& menu, PointPx at)
{
    auto shown = RenderWindowWithPopups(window);
    if (!shown)
        return shown;
    const Canvas drawnMenu = DrawMenu(menu);
    const RectPx outer = window.ScreenRect();
    const RectPx menuRect = MakeRectPx(at, drawnMenu.Size());
    const RectPx whole{std::min(outer.left, menuRect.left), std::min(outer.top, menuRect.top),
                       std::max(outer.right, menuRect.right),
                       std::max(outer.bottom, menuRect.bottom)};
    Canvas picture(whole.Width(), whole.Height(), kDesktop);
    RectPx windowAt = outer;
    windowAt.Offset(-whole.left, -whole.top);
    picture.Blit(windowAt, *shown, {0, 0});
    RectPx menuAt = menuRect;
    menuAt.Offset(-whole.left, -whole.top);
    picture.Blit(menuAt, drawnMenu, {0, 0});
    return picture;
}

Status RenderWindowWithMenuToPng(WindowHandle window, const Menu& menu, PointPx at,
                                 const std::wstring& path)
{
    return SavePicture(RenderWindowWithMenu(window, menu, at), path);
}

}  // namespace host
