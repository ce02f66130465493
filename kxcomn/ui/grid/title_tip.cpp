// The title tip: shown over a cut text, hidden when the mouse leaves, passing clicks and keys on.
#include "kxcomn/ui/grid/title_tip.h"

#include "host/ui/canvas.h"
#include "host/ui/clipboard_text.h"
#include "host/ui/clock.h"
#include "host/ui/input_messages.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/system_colors.h"
#include "host/ui/windows.h"
#include "host/ui/font_object.h"

#include <stdexcept>

namespace {

// Draws a cell's whole text in a pop-up over that cell, then gets out of the way of input. Show
// measures the text, places the window without activating it and captures the mouse, so that moves
// beyond the tip still reach OnMouseMove. A move outside the stored hover rectangle, or a key or
// button press seen by PreTranslate, first calls Hide and is then posted to the owner or the
// window beneath. Hide has to come before the search for that window, since a visible tip would
// itself be found at the point. A hidden tip keeps its window for the next Show.
constexpr unsigned kSaveBitsClassStyle = 0x0800;
constexpr int kTipArrowCursor = 0x7F00;
constexpr host::LResult kTipHitClient = 1;
// Non-client forms of the mouse messages, with the platform's numbers.
constexpr host::MessageId kNcMouseMove = 0x00A0;
constexpr host::MessageId kNcLeftButtonDown = 0x00A1;
constexpr host::MessageId kNcRightButtonDown = 0x00A4;
constexpr host::MessageId kNcMiddleButtonDown = 0x00A7;

// Runs for each tip constructed; the lookup lets later tips share the class the first one
// registered.
void RegisterTitleTipClass()
{
    if (host::FindWindowClass(kTitleTipClassName))
        return;
    host::WindowClass windowClass;
    windowClass.name = kTitleTipClassName;
    windowClass.proc = &host::DefaultProcedure;
    windowClass.style = kSaveBitsClassStyle;
    windowClass.background = host::SystemColor(host::sys_color::kInfoBack);
    windowClass.cursor = kTipArrowCursor;
    if (!host::RegisterWindowClass(windowClass))
        throw std::runtime_error("the window class CJCOMBOX_TITTILETIP cannot be registered");
}

// Turns a colour argument into an optional: kTitleTipDefaultColor gives no value, so Show keeps
// what it has. Otherwise the lowest byte is the first component and the top byte is dropped:
// 0x00804020 gives 0x20, 0x40, 0x80.
std::optional<host::Rgb> ColorArgument(std::uint32_t color)
{
    if (color == kTitleTipDefaultColor)
        return std::nullopt;
    return host::Rgb{static_cast<std::uint8_t>(color & 0xFF),
                     static_cast<std::uint8_t>((color >> 8) & 0xFF),
                     static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

}  // namespace

CZTitleTip::CZTitleTip()
{
    RegisterTitleTipClass();
}

CZTitleTip::~CZTitleTip() = default;

bool CZTitleTip::Create(host::Window* owner)
{
    // An existing window also keeps its old m_owner, since this test comes before the assignment;
    // SetOwner changes the owner at any time.
    if (Handle().Exists())
        return true;
    m_owner = owner;
    host::WindowSpec spec;
    spec.className = kTitleTipClassName;
    spec.style = host::style::kPopup | host::style::kBorder;
    spec.exStyle = host::style::kExToolWindow | host::style::kExTopmost;
    spec.rect = {0, 0, 1, 1};
    m_created = host::Window::Create(spec);
    return m_created;
}

bool CZTitleTip::DestroyWindow()
{
    m_created = false;
    return Handle().Destroy();
}

bool CZTitleTip::IsShown() const
{
    return Handle().Exists() && Handle().IsVisible();
}

void CZTitleTip::Hide()
{
    if (!Handle().Exists())
        return;
    // The capture is released only if the tip holds it, so another window's capture is left alone.
    if (host::MouseCaptureWindow() == Handle())
        host::ReleaseMouse();
    Handle().Show(host::ShowCommand::Hide);
}

void CZTitleTip::Show(const host::RectPx& cellRect, const std::wstring& text, int xOffset,
                      const host::RectPx* hover, const host::FontSpec* font,
                      std::uint32_t textColor, std::uint32_t backColor)
{
    if (!Handle().Exists() && !Create(m_owner))
        return;
    // A visible tip is not updated: to show another text, call Hide first.
    if (cellRect.IsEmpty() || IsShown() || m_owner == nullptr)
        return;
    const host::WindowHandle owner = m_owner->Handle();
    host::RectPx hoverRect = hover != nullptr ? *hover : cellRect;
    hoverRect.right += 1;
    hoverRect.bottom += 1;
    // Only while some window has the keyboard focus: a tip for an inactive program stays away.
    if (host::FocusedWindow().IsNull())
        return;
    const host::RectPx screenCell = host::MapRect(owner, {}, cellRect);
    // The padding spaces belong to m_text, so they are measured below as well as drawn by Paint.
    m_text = L" " + text + L" ";
    // A given font wins, then the owner window's font; with neither, m_font stays as the last call
    // left it.
    if (font != nullptr)
        m_font = *font;
    else if (const host::FontSpec* ownerFont = host::FontObjectSpec(host::WindowFont(owner)))
        m_font = *ownerFont;
    // This one-pixel canvas serves only to measure; nothing is drawn on it.
    host::Canvas measure(1, 1);
    measure.Use(host::Font{m_font});
    const int textWidth = measure.MeasureText(m_text).cx;
    // With left 10, right 110 and xOffset 4, a text 80 wide needs 98, which is within 106, so no
    // tip appears. A text 90 wide needs 108 and gets one.
    const int needed = cellRect.left + 2 * xOffset + textWidth;
    if (cellRect.right - xOffset >= needed)
        return;  // the text fits its cell
    // Colours persist between calls: a default argument keeps the colour set by an earlier Show,
    // and with none set Paint falls back to the system's tip colours.
    if (auto color = ColorArgument(textColor))
        m_textColor = color;
    if (auto color = ColorArgument(backColor))
        m_backColor = color;
    const host::RectPx tip{screenCell.left + xOffset, screenCell.top,
                           screenCell.left + xOffset + xOffset + textWidth, screenCell.bottom};
    // Placing comes before the mapping of the hover rectangle, which depends on where the tip's
    // client area now lies. Without activation, the keyboard focus stays where it was.
    Handle().PlaceEx(host::PlaceTopmost(), tip,
                     host::place::kNoActivate | host::place::kShowWindow);
    // The hover rectangle in the tip's own client coordinates.
    m_hover = host::MapRect(owner, Handle(), hoverRect);
    Handle().Invalidate();
    // Without the capture, moves outside the tip would go to other windows and OnMouseMove could
    // not notice that the mouse had left.
    Handle().CaptureMouse();
}

void CZTitleTip::Paint(const host::Message& m)
{
    host::PaintScope scope(m);
    host::Canvas& canvas = scope.Target();
    const host::RectPx client = Handle().ClientRect();
    canvas.FillSolid(client, m_backColor.value_or(host::SystemColor(host::sys_color::kInfoBack)));
    canvas.Use(host::Font{m_font});
    canvas.SetTextRgb(m_textColor.value_or(host::SystemColor(host::sys_color::kInfoText)));
    canvas.SetBackTransparent(true);
    canvas.SetTextAlign(host::text_align::kLeft | host::text_align::kTop);
    canvas.DrawTextAt({0, 0}, m_text);
}

host::LResult CZTitleTip::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kPaint:
            Paint(m);
            return 0;
        case host::msg::kMouseMove:
            OnMouseMove(m);
            return 0;
        default:
            return Default(m);
    }
}

void CZTitleTip::OnMouseMove(const host::Message& m)
{
    const host::PointPx point = host::PointFromLParam(m.lParam);
    if (m_hover.Contains(point))
        return;
    Hide();
    // The move goes on to the window under the mouse, as if the tip had not been there.
    const host::PointPx screen = Handle().ToScreen(point);
    host::WindowHandle under = host::WindowUnderPoint(screen);
    // With no other window at the point, the owner gets the message.
    if (under.IsNull() || under == Handle())
        under = m_owner != nullptr ? m_owner->Handle() : host::WindowHandle{};
    if (under.IsNull())
        return;
    const host::LParam screenParam = host::MakeLParam(screen.x, screen.y);
    // The hit test takes screen coordinates and is sent, not posted, because its answer decides
    // which form of the move to post.
    const host::LResult hit = host::Send(under, host::msg::kNcHitTest, 0, screenParam);
    if (hit == kTipHitClient) {
        const host::PointPx client = under.ToClient(screen);
        host::Post(under, host::msg::kMouseMove, m.wParam, host::MakeLParam(client.x, client.y));
    } else {
        // Non-client messages carry the hit code in wParam and screen coordinates in lParam,
        // unlike the client form above.
        host::Post(under, kNcMouseMove, static_cast<host::WParam>(hit), screenParam);
    }
}

// Forwards a button press to the window under the mouse, in its client or non-client form as its
// hit test says. PreTranslate hides the tip before calling this; the hidden window still converts
// the point to screen coordinates.
void CZTitleTip::PassOn(const host::Message& m)
{
    const host::PointPx screen = Handle().ToScreen(host::PointFromLParam(m.lParam));
    host::WindowHandle under = host::WindowUnderPoint(screen);
    if (under.IsNull() || under == Handle())
        under = m_owner != nullptr ? m_owner->Handle() : host::WindowHandle{};
    if (under.IsNull())
        return;
    const host::LParam screenParam = host::MakeLParam(screen.x, screen.y);
    const host::LResult hit = host::Send(under, host::msg::kNcHitTest, 0, screenParam);
    host::MessageId id = m.id;
    host::WParam wParam = m.wParam;
    host::LParam lParam = screenParam;
    if (hit == kTipHitClient) {
        const host::PointPx client = under.ToClient(screen);
        lParam = host::MakeLParam(client.x, client.y);
    } else {
        id = m.id == host::msg::kLeftButtonDown    ? kNcLeftButtonDown
             : m.id == host::msg::kRightButtonDown ? kNcRightButtonDown
                                                   : kNcMiddleButtonDown;
        wParam = static_cast<host::WParam>(hit);
    }
    if (m.id == host::msg::kLeftButtonDown) {
        // Two quick presses on the tip arrive as a double click.
        const std::uint32_t now = host::TickCount();
        // The unsigned difference stays right when the tick count wraps round to zero. A quick
        // second press clears m_hadLeftDown, so a third starts a new pair: with a limit of 500 ms,
        // presses at 1000, 1300 and 1500 become down, double click, down.
        const bool quick = m_hadLeftDown && now - m_lastLeftDownMs <= host::DoubleClickTimeMs();
        m_hadLeftDown = !quick;
        m_lastLeftDownMs = now;
        // Over a non-client part the second press stays a plain non-client press.
        if (quick && hit == kTipHitClient)
            id = host::msg::kLeftButtonDoubleClick;
    }
    host::Post(under, id, wParam, lParam);
}

// Returning true marks the message as dealt with, so the tip's own window does not handle it as
// well.
bool CZTitleTip::PreTranslate(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeyDown:
        case host::msg::kSysKeyDown:
            Hide();
            if (m_owner != nullptr)
                host::Post(m_owner->Handle(), m.id, m.wParam, m.lParam);
            return true;
        case host::msg::kLeftButtonDown:
        case host::msg::kRightButtonDown:
        case host::msg::kMiddleButtonDown:
            Hide();
            PassOn(m);
            return true;
        default:
            // Once no window has the keyboard focus, the next message of any other kind hides the
            // tip and is dropped.
            if (!host::FocusedWindow().IsNull())
                return host::Window::PreTranslate(m);
            Hide();
            return true;
    }
}
