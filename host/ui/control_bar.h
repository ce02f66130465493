// Control bars: windows a frame docks along one of its sides or that float in a small tool frame
// of their own (MiniFrame). A bar keeps its docking state; the frame (frame_window.h) lays out
// the docked ones.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"

#include <memory>
#include <optional>
#include <string_view>

namespace host {

class Dialog;
class FrameWindow;
class MiniFrame;

enum class DockSide { Top, Bottom, Left, Right };

// Which sides a bar may dock on and a frame accepts bars on, with the platform's bit values.
namespace dock_side {
constexpr unsigned kNone = 0;
constexpr unsigned kLeft = 0x1000;
constexpr unsigned kTop = 0x2000;
constexpr unsigned kRight = 0x4000;
constexpr unsigned kBottom = 0x8000;
constexpr unsigned kAny = 0xF000;
}  // namespace dock_side

constexpr unsigned DockSideBit(DockSide side)
{
    switch (side) {
        case DockSide::Top:
            return dock_side::kTop;
        case DockSide::Bottom:
            return dock_side::kBottom;
        case DockSide::Left:
            return dock_side::kLeft;
        case DockSide::Right:
            return dock_side::kRight;
    }
    return dock_side::kNone;
}

// The edge a user drags when resizing a floating frame, with the platform's numbers.
namespace resize_edge {
constexpr unsigned kLeft = 1, kRight = 2, kTop = 3, kTopLeft = 4, kTopRight = 5, kBottom = 6,
                   kBottomLeft = 7, kBottomRight = 8;
}  // namespace resize_edge

class HOST_API ControlBar : public Window {
public:
    ControlBar();
    ~ControlBar() override;

    // Creates the bar window as a child of parent (style gets kChild) at rect, in parent client
    // coordinates, after PreCreate had its say; that rectangle's size is the bar's size when
    // docked or floating. When parent is bound to a FrameWindow the bar can dock there. False as
    // Window::Create.
    bool CreateBar(Window& parent, std::wstring_view title, unsigned style, const RectPx& rect,
                   int id);

    bool IsFloating() const;
    bool IsDocked() const;
    std::optional<DockSide> DockedSide() const;
    // The tool frame the bar floats in; null unless floating.
    MiniFrame* FloatingFrame() const;
    // The frame the bar docks in: its parent at creation when that is a FrameWindow, else null.
    FrameWindow* DockFrame() const;

    // dock_side:: bits; kNone keeps the bar from docking.
    void SetDockSides(unsigned sides) { m_dockSides = sides; }
    unsigned DockSides() const { return m_dockSides; }
    // True when both the bar and its frame allow the side.
    bool CanDock(DockSide side) const;

    // Where the bar floats (its screen rectangle, inside its tool frame's caption and border)
    // when it is floated without a position; FloatingRect is that rectangle while floating.
    void SetInitialFloatingRect(const RectPx& screen) { m_floatRect = screen; }
    std::optional<RectPx> FloatingRect() const;
    // Floating: docks on the side it had last, else on the first side allowed (top, bottom,
    // left, right). Otherwise: floats at the floating rectangle, else where it stands. False
    // when nothing changed (floating with no side to dock on, or a dead bar).
    bool ToggleDocking();

    // Shows or hides the bar (its tool frame when floating); the frame lays out again.
    void ShowBar(bool show);
    // Visible as a user would say: its window, and its tool frame when floating, are shown.
    bool IsShown() const;

    // The user closes the bar (close button, close command): OnCloseRequest decides; otherwise
    // the bar is hidden. True when it was hidden.
    bool Close();

    // The size the frame gives the bar: docked on top or bottom the height counts (horizontal),
    // on the left or right the width. Default: the size the bar was created with.
    virtual SizePx FixedLayoutSize(bool stretch, bool horizontal);
    // The user drags edge (resize_edge::) of the floating frame; rect (screen, the frame's
    // window rectangle) may be changed to what the bar allows. Default: leaves it.
    virtual void OnUserResize(unsigned edge, RectPx& rect);
    // The user asks to close the bar: true keeps it open. Default: false.
    virtual bool OnCloseRequest();
    // Asked when the host would move the keyboard focus into the bar on its own: its tool frame
    // becomes active, or the bar window itself is given the focus. False leaves the focus where
    // it was (a control of the bar that the user clicks still takes it). Default: true.
    virtual bool CanFrameworkTakeFocus();

    LResult OnMessage(Message& m) override;

protected:
    // Just before the bar's window is made: may change the spec (its size above all). Default:
    // leaves it.
    virtual void PreCreate(WindowSpec& spec);
    // After the bar docked, floated or came back to where it was made.
    virtual void OnDockStateChanged();
    // The size the bar keeps while floating or docked (see FixedLayoutSize).
    SizePx BarSize() const { return m_barSize; }
    void SetBarSize(SizePx size) { m_barSize = size; }

private:
    friend class FrameWindow;
    enum class State { Loose, Docked, Floating };

    void ShowWindows(bool show);          // the bar and its tool frame, without a layout
    bool FloatAt(const RectPx& barRect);  // screen
    bool DockIn(FrameWindow& frame, DockSide side);
    void LeaveFloatingFrame(WindowHandle newParent);

    State m_state = State::Loose;
    DockSide m_side = DockSide::Top;
    std::optional<DockSide> m_lastSide;
    std::optional<RectPx> m_floatRect;
    unsigned m_dockSides = dock_side::kAny;
    SizePx m_barSize{};
    WindowHandle m_frame;  // a FrameWindow's window, or null
    std::unique_ptr<MiniFrame> m_miniFrame;
};

// The small tool frame a bar floats in: a caption, the bar filling its client area. Closing it
// asks the bar (ControlBar::Close).
class HOST_API MiniFrame : public Window {
public:
    ~MiniFrame() override;

    // Creates the tool frame (pop-up, caption, tool window, visible) at screen rectangle rect,
    // owned by owner. False as Window::Create.
    bool CreateFor(ControlBar& bar, const RectPx& rect, WindowHandle owner);
    ControlBar* Bar() const;
    // A user drags edge to make the frame rect (screen): the bar may change it
    // (OnUserResize), then the frame takes it. Returns the rectangle taken.
    RectPx UserResize(unsigned edge, RectPx rect);

    LResult OnMessage(Message& m) override;

private:
    WindowHandle m_bar;
};

// A bar that docks anywhere by default and keeps a size of its own per orientation.
class HOST_API DockControlBar : public ControlBar {
public:
    ~DockControlBar() override;
    // The size used when docked on top or bottom (horizontal) or on the left or right.
    void SetDockedSize(bool horizontal, SizePx size);
    SizePx FixedLayoutSize(bool stretch, bool horizontal) override;

private:
    std::optional<SizePx> m_horizontal, m_vertical;
};

// A bar whose content is one window (typically a modeless dialog's), made its child and kept
// filling the bar.
class HOST_API DialogBar : public ControlBar {
public:
    ~DialogBar() override;
    // Makes the bar in parent (at its top-left corner) from dialog, which is created modeless
    // with its template's controls and becomes the content; the bar takes the dialog's size.
    // False when the bar or the dialog cannot be created (the bar is then destroyed again).
    bool CreateWithDialog(Window& parent, Dialog& dialog, std::wstring_view title, int id);
    // Takes content into the bar (pop-up and caption styles off, child on, shown). False for a
    // dead content window or before the bar is created.
    bool SetContent(WindowHandle content);
    WindowHandle Content() const { return m_content; }
    LResult OnMessage(Message& m) override;

private:
    WindowHandle m_content;
};

}  // namespace host
