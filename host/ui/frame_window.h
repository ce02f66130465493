// FrameWindow: a window whose client area is shared out between docked control bars and the
// view area. Bars docked on the top and bottom take their height across the whole width first,
// then bars on the left and right their width across what is left; the child with id
// kFirstPaneId (a view or a splitter) gets the rest.
#pragma once

#include "host/export.h"
#include "host/ui/control_bar.h"
#include "host/ui/framework.h"

#include <vector>

namespace host {

class View;

// The control id of a frame's view area, and of a splitter's first pane.
constexpr int kFirstPaneId = 0xE900;

// Posted to a frame by ShowBar(..., delay = true); the frame lays out when it arrives.
namespace msg {
constexpr MessageId kDelayedLayout = 0x7E40;
}

class HOST_API FrameWindow : public Window {
public:
    ~FrameWindow() override;

    // Shows or hides the bar; with delay the layout waits for the pump.
    void ShowBar(ControlBar& bar, bool show, bool delay);
    // dock_side:: bits of the sides bars may dock on (none until called).
    void AllowDocking(unsigned sides) { m_dockSides = sides; }
    unsigned DockingSides() const { return m_dockSides; }
    // Docks the bar on side, after the bars already there (nearer the view area). False when
    // the bar or the frame does not allow the side, or the bar belongs to another frame.
    bool DockBar(ControlBar& bar, DockSide side);
    // Floats the bar in a tool frame whose top-left corner is at (screen), the bar keeping its
    // size. False when the bar belongs to another frame or has no window.
    bool FloatBar(ControlBar& bar, PointPx screen);
    // Places docked bars and the view area for the current client size.
    void RecalcLayout();
    // The part of the client area left to the view area after the last layout.
    RectPx ViewAreaRect() const { return m_viewArea; }
    // Docked bars on side, outermost first.
    std::vector<ControlBar*> DockedBars(DockSide side) const;

    // The view set with SetActiveView, else the view in the view area (a splitter's first pane
    // when the view area is a splitter); null when none.
    View* ActiveView() const;
    void SetActiveView(View* view);

    LResult OnMessage(Message& m) override;

private:
    friend class ControlBar;
    void Forget(const ControlBar& bar);

    unsigned m_dockSides = dock_side::kNone;
    std::vector<WindowHandle> m_docked;  // in docking order
    WindowHandle m_activeView;
    RectPx m_viewArea{};
};

// The host's main frame: made on first use (a visible 1280 x 960 top-level frame captioned
// "hostcad", with a View as its view area) and made again if its window was destroyed.
HOST_API FrameWindow& MainFrame();
HOST_API WindowHandle MainWindow();
// True when window is the main frame's window; never makes the main frame.
HOST_API bool IsMainWindow(WindowHandle window);

}  // namespace host
