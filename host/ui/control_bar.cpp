// Control bars and the tool frames they float in: docking state, floating, closing.
#include "host/ui/control_bar.h"

#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

namespace host {

namespace {

constexpr unsigned kMiniFrameStyle =
    style::kPopup | style::kCaption | style::kSysMenu | style::kVisible;
constexpr unsigned kMiniFrameExStyle = style::kExToolWindow;

}  // namespace

ControlBar::ControlBar() = default;

ControlBar::~ControlBar()
{
    // Take the bar's window down while this object is whole, then its tool frame.
    if (const WindowHandle own = Handle(); own.Exists()) {
        Unbind();
        own.Destroy();
    }
    if (FrameWindow* frame = DockFrame())
        frame->Forget(*this);
}

bool ControlBar::CreateBar(Window& parent, std::wstring_view title, unsigned style,
                           const RectPx& rect, int id)
{
    if (parent.Handle().IsNull())
        return false;
    if (dynamic_cast<FrameWindow*>(&parent) != nullptr)
        m_frame = parent.Handle();
    WindowSpec spec{.text = std::wstring(title),
                    .style = (style & ~style::kPopup) | style::kChild,
                    .rect = rect,
                    .parent = parent.Handle(),
                    .id = id};
    PreCreate(spec);
    m_barSize = spec.rect.Size();
    return Create(spec);
}

bool ControlBar::IsFloating() const
{
    return m_state == State::Floating;
}

bool ControlBar::IsDocked() const
{
    return m_state == State::Docked;
}

std::optional<DockSide> ControlBar::DockedSide() const
{
    if (m_state != State::Docked)
        return std::nullopt;
    return m_side;
}

MiniFrame* ControlBar::FloatingFrame() const
{
    return m_state == State::Floating ? m_miniFrame.get() : nullptr;
}

FrameWindow* ControlBar::DockFrame() const
{
    return dynamic_cast<FrameWindow*>(Window::FromHandle(m_frame));
}

bool ControlBar::CanDock(DockSide side) const
{
    const FrameWindow* frame = DockFrame();
    const unsigned bit = DockSideBit(side);
    return frame != nullptr && (m_dockSides & bit) != 0 && (frame->DockingSides() & bit) != 0;
}

std::optional<RectPx> ControlBar::FloatingRect() const
{
    if (m_state == State::Floating)
        return Handle().ScreenRect();
    return m_floatRect;
}

bool ControlBar::ToggleDocking()
{
    if (!Handle().Exists())
        return false;
    if (m_state == State::Floating) {
        FrameWindow* frame = DockFrame();
        if (frame == nullptr)
            return false;
        if (m_lastSide && CanDock(*m_lastSide))
            return frame->DockBar(*this, *m_lastSide);
        for (DockSide side : {DockSide::Top, DockSide::Bottom, DockSide::Left, DockSide::Right}) {
            if (CanDock(side))
                return frame->DockBar(*this, side);
        }
        return false;
    }
    const RectPx rect =
        m_floatRect.value_or(MakeRectPx(Handle().ScreenRect().TopLeft(), m_barSize));
    if (!FloatAt(rect))
        return false;
    if (FrameWindow* frame = DockFrame()) {
        frame->Forget(*this);
        frame->RecalcLayout();
    }
    return true;
}

void ControlBar::ShowBar(bool show)
{
    if (FrameWindow* frame = DockFrame())
        frame->ShowBar(*this, show, false);
    else
        ShowWindows(show);
}

void ControlBar::ShowWindows(bool show)
{
    if (m_state == State::Floating && m_miniFrame)
        m_miniFrame->Handle().Show(show ? ShowCommand::Show : ShowCommand::Hide);
    Handle().Show(show ? ShowCommand::Show : ShowCommand::Hide);
}

bool ControlBar::IsShown() const
{
    if ((Handle().Style() & style::kVisible) == 0)
        return false;
    if (m_state == State::Floating)
        return m_miniFrame && (m_miniFrame->Handle().Style() & style::kVisible) != 0;
    return true;
}

bool ControlBar::Close()
{
    if (OnCloseRequest())
        return false;
    ShowBar(false);
    return true;
}

SizePx ControlBar::FixedLayoutSize(bool, bool)
{
    return m_barSize;
}

void ControlBar::OnUserResize(unsigned, RectPx&) {}

bool ControlBar::OnCloseRequest()
{
    return false;
}

bool ControlBar::CanFrameworkTakeFocus()
{
    return true;
}

void ControlBar::PreCreate(WindowSpec&) {}

void ControlBar::OnDockStateChanged() {}

LResult ControlBar::OnMessage(Message& m)
{
    switch (m.id) {
        case msg::kClose:
            Close();
            return 0;
        case msg::kSize:
            // A floating bar follows its tool frame, and keeps that size for the next time.
            if (m_state == State::Floating)
                m_barSize = Handle().ClientRect().Size();
            return Default(m);
        case msg::kSetFocus: {
            // A bar that keeps out of the focus hands it back to the window that had it.
            const WindowHandle previous = WindowHandle::FromValue(m.wParam);
            if (!CanFrameworkTakeFocus() && previous.Exists() && !previous.IsDescendantOf(Handle()))
                previous.TakeFocus();
            return Default(m);
        }
        default:
            return Default(m);
    }
}

bool ControlBar::FloatAt(const RectPx& barRect)
{
    if (!Handle().Exists())
        return false;
    m_barSize = barRect.Size();
    const RectPx frameRect = OuterRectForClient(barRect, kMiniFrameStyle, kMiniFrameExStyle);
    if (m_state == State::Floating && m_miniFrame && m_miniFrame->Handle().Exists()) {
        m_miniFrame->Handle().Place(frameRect);
        m_floatRect = barRect;
        return true;
    }
    const WindowHandle owner = m_frame.IsNull() ? Handle().TopLevel() : m_frame;
    auto miniFrame = std::make_unique<MiniFrame>();
    if (!miniFrame->CreateFor(*this, frameRect, owner))
        return false;
    if (m_state == State::Docked)
        m_lastSide = m_side;
    m_miniFrame = std::move(miniFrame);
    m_state = State::Floating;
    m_floatRect = barRect;
    Handle().Reparent(m_miniFrame->Handle());
    Handle().Place(m_miniFrame->Handle().ClientRect());
    OnDockStateChanged();
    return true;
}

bool ControlBar::DockIn(FrameWindow& frame, DockSide side)
{
    if (!Handle().Exists())
        return false;
    LeaveFloatingFrame(frame.Handle());
    m_state = State::Docked;
    m_side = side;
    m_lastSide = side;
    OnDockStateChanged();
    return true;
}

void ControlBar::LeaveFloatingFrame(WindowHandle newParent)
{
    if (m_state != State::Floating)
        return;
    if (m_miniFrame && m_miniFrame->Handle().Exists()) {
        m_floatRect = Handle().ScreenRect();
        Handle().Reparent(newParent);
        m_miniFrame.reset();  // destroys the empty tool frame
    }
    m_state = State::Loose;
}

MiniFrame::~MiniFrame() = default;

bool MiniFrame::CreateFor(ControlBar& bar, const RectPx& rect, WindowHandle owner)
{
    m_bar = bar.Handle();
    return Create({.text = bar.Handle().Text(),
                   .style = kMiniFrameStyle,
                   .exStyle = kMiniFrameExStyle,
                   .rect = rect,
                   .parent = owner});
}

ControlBar* MiniFrame::Bar() const
{
    return dynamic_cast<ControlBar*>(Window::FromHandle(m_bar));
}

RectPx MiniFrame::UserResize(unsigned edge, RectPx rect)
{
    if (ControlBar* bar = Bar())
        bar->OnUserResize(edge, rect);
    Handle().Place(rect);
    return Handle().ScreenRect();
}

LResult MiniFrame::OnMessage(Message& m)
{
    switch (m.id) {
        case msg::kSize:
            if (m_bar.Exists() && m_bar.Parent() == Handle())
                m_bar.Place(Handle().ClientRect());
            return Default(m);
        case msg::kClose:
            if (ControlBar* bar = Bar())
                bar->Close();
            return 0;  // the tool frame goes with its bar, never on its own
        case msg::kActivate:
            // Becoming active takes the focus into the tool frame only when its bar agrees.
            if (LowWord(m.wParam) != 0) {
                if (ControlBar* bar = Bar(); bar != nullptr && !bar->CanFrameworkTakeFocus())
                    return 0;
            }
            return Default(m);
        default:
            return Default(m);
    }
}

}  // namespace host
