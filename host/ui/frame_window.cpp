// Frames: docking bars, laying out bars and the view area, the active view, the main frame.
#include "host/ui/frame_window.h"

#include "host/ui/messages.h"
#include "host/ui/splitter.h"
#include "host/ui/view.h"

#include <algorithm>
#include <memory>

namespace host {

FrameWindow::~FrameWindow() = default;

// A delayed layout is queued and runs when OnMessage gets kDelayedLayout; otherwise the bars are
// placed before this returns.
void FrameWindow::ShowBar(ControlBar& bar, bool show, bool delay)
{
    bar.ShowWindows(show);
    if (delay)
        Post(Handle(), msg::kDelayedLayout);
    else
        RecalcLayout();
}

bool FrameWindow::DockBar(ControlBar& bar, DockSide side)
{
    if (bar.DockFrame() != this || !bar.CanDock(side))
        return false;
    // Taken out first so that a bar docked again is listed once, at the end. List order is layout
    // order, so it then lies innermost on its side.
    Forget(bar);
    if (!bar.DockIn(*this, side))
        return false;
    m_docked.push_back(bar.Handle());
    RecalcLayout();
    return true;
}

bool FrameWindow::FloatBar(ControlBar& bar, PointPx screen)
{
    if (bar.DockFrame() != this || !bar.FloatAt(MakeRectPx(screen, bar.BarSize())))
        return false;
    Forget(bar);
    RecalcLayout();
    return true;
}

void FrameWindow::Forget(const ControlBar& bar)
{
    std::erase(m_docked, bar.Handle());
}

std::vector<ControlBar*> FrameWindow::DockedBars(DockSide side) const
{
    std::vector<ControlBar*> bars;
    for (WindowHandle h : m_docked) {
        auto* bar = dynamic_cast<ControlBar*>(Window::FromHandle(h));
        if (bar != nullptr && bar->DockedSide() == side)
            bars.push_back(bar);
    }
    return bars;
}

// Each visible bar cuts a strip off what is left, and the rest goes to the view. In a 1280 x 960
// client area, a top bar 30 high, a bottom bar 20 high and a left bar 100 wide leave 100 to 1280
// across and 30 to 940 down.
void FrameWindow::RecalcLayout()
{
    if (!Handle().Exists())
        return;
    std::erase_if(m_docked, [](WindowHandle h) { return !h.Exists(); });
    RectPx rest = Handle().ClientRect();
    // Top and bottom bars span the width; left and right bars share the height that is left.
    for (DockSide side : {DockSide::Top, DockSide::Bottom, DockSide::Left, DockSide::Right}) {
        for (ControlBar* bar : DockedBars(side)) {
            // A hidden bar takes no room but stays in the list, so it keeps its turn for when it
            // is shown again.
            if ((bar->Handle().Style() & style::kVisible) == 0)
                continue;
            const bool horizontal = side == DockSide::Top || side == DockSide::Bottom;
            const SizePx want = bar->FixedLayoutSize(false, horizontal);
            RectPx place = rest;
            switch (side) {
                case DockSide::Top:
                    // The clamp keeps a bar inside the space left: with 20 pixels of height
                    // remaining, a bar wanting 30 gets 20, and the next one gets none.
                    place.bottom = std::min(rest.bottom, rest.top + want.cy);
                    rest.top = place.bottom;
                    break;
                case DockSide::Bottom:
                    place.top = std::max(rest.top, rest.bottom - want.cy);
                    rest.bottom = place.top;
                    break;
                case DockSide::Left:
                    place.right = std::min(rest.right, rest.left + want.cx);
                    rest.left = place.right;
                    break;
                case DockSide::Right:
                    place.left = std::max(rest.left, rest.right - want.cx);
                    rest.right = place.left;
                    break;
            }
            bar->Handle().Place(place);
        }
    }
    m_viewArea = rest;
    // There may be no such child yet, since MainFrame creates the frame before its view;
    // m_viewArea is set either way.
    if (const WindowHandle viewArea = Handle().Child(kFirstPaneId); !viewArea.IsNull())
        viewArea.Place(rest);
}

// The active view is kept as a handle and looked up on each call. When that yields no view, the
// child in the view area answers, or a splitter's first pane; if that pane is not a view itself,
// the result is null.
View* FrameWindow::ActiveView() const
{
    if (auto* view = dynamic_cast<View*>(Window::FromHandle(m_activeView)))
        return view;
    Window* area = Window::FromHandle(Handle().Child(kFirstPaneId));
    if (auto* view = dynamic_cast<View*>(area))
        return view;
    if (auto* splitter = dynamic_cast<Splitter*>(area))
        return dynamic_cast<View*>(splitter->Pane(0, 0));
    return nullptr;
}

void FrameWindow::SetActiveView(View* view)
{
    m_activeView = view != nullptr ? view->Handle() : WindowHandle{};
}

LResult FrameWindow::OnMessage(Message& m)
{
    switch (m.id) {
        case msg::kSize:
            RecalcLayout();
            return Default(m);
        case msg::kDelayedLayout:
            RecalcLayout();
            return 0;
        default:
            return Default(m);
    }
}

namespace {

// The main frame and its view live as long as the host; their windows may be destroyed (tests
// do) and are then made again on the next call.
struct MainFrameParts {
    FrameWindow frame;
    View view;
};

MainFrameParts* g_mainFrame = nullptr;

}  // namespace

FrameWindow& MainFrame()
{
    if (g_mainFrame == nullptr)
        g_mainFrame = new MainFrameParts;  // never freed: windows may outlive static destructors
    MainFrameParts& parts = *g_mainFrame;
    // Taken on the first call as well as after the window was destroyed. The same objects are used
    // again, so a reference returned earlier stays valid while the window handle does not.
    if (!parts.frame.Handle().Exists()) {
        parts.frame.Unbind();
        parts.view.Unbind();
        parts.frame.Create({.text = L"hostcad",
                            .style = style::kOverlapped | style::kCaption | style::kSysMenu |
                                     style::kThickFrame | style::kClipChildren | style::kVisible,
                            .rect = {0, 0, 1280, 960}});
        parts.view.Create({.style = style::kChild | style::kVisible,
                           .rect = parts.frame.Handle().ClientRect(),
                           .parent = parts.frame.Handle(),
                           .id = kFirstPaneId});
        // The view's window exists only from here on, so this layout is the one that fits it to
        // the view area.
        parts.frame.RecalcLayout();
    }
    return parts.frame;
}

WindowHandle MainWindow()
{
    return MainFrame().Handle();
}

bool IsMainWindow(WindowHandle window)
{
    // Reads the pointer instead of calling MainFrame, which would create the window just to
    // answer. The null test keeps a null handle from matching a frame that has no window.
    return g_mainFrame != nullptr && !window.IsNull() && g_mainFrame->frame.Handle() == window;
}

}  // namespace host
