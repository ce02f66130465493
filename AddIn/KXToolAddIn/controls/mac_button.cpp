/*
 * Draws the buttons and runs their press, check and group logic. A click completed by mouse, space
 * bar, arrow key or message goes through Release, which updates the check state first and then
 * sends the parent a kButtonClicked command. That command comes back through OnReflected, where
 * the activation is handed to the drawing window; owner-draw requests reach Draw by the same
 * route. Check and pressed state live in the object, so kButtonGetCheck and kButtonSetCheck work
 * on m_check.
 */
#include "AddIn/KXToolAddIn/controls/mac_button.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/font_object.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"
#include "host/ui/system_colors.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr host::WParam kSpaceKey = 0x20;
constexpr host::WParam kLeftKey = host::kVirtualKeyLeft;
constexpr host::WParam kUpKey = 0x26;
constexpr host::WParam kRightKey = host::kVirtualKeyRight;
constexpr host::WParam kDownKey = 0x28;
constexpr int kCornerPx = 6;
constexpr int kBoxPx = 11;
// The shading steps of the face: how much each channel is lightened or darkened.
constexpr int kLightStep = 40;
constexpr int kDarkStep = -64;
constexpr host::Rgb kMoreFace{200, 208, 224};

// The sum is formed as an int and clamped before the cast; without the clamp 250 + 20 would wrap
// to 14 instead of stopping at 255.
host::Rgb Shade(host::Rgb colour, int step)
{
    auto channel = [step](std::uint8_t value) {
        return static_cast<std::uint8_t>(std::clamp(value + step, 0, 255));
    };
    return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

bool IsCheckKind(int kind)
{
    return kind == CMacButton::kCheckBox || kind == CMacButton::kRadio;
}

// The style matters only for state 1, since the indeterminate bars are drawn before it is looked
// at. In the 11-pixel box the bars lie 3 pixels from the top and bottom edges, and the tick runs
// through (2,5), (4,8) and (9,2), counted from the box's corner.
void DrawMark(host::Canvas& canvas, const host::RectPx& box, int check, int style)
{
    canvas.Use(host::Pen{host::kPenSolid, 2, host::classic_color::kWindowText});
    if (check == 2) {  // indeterminate: two bars
        const int third = box.Height() / 3;
        canvas.DrawLine({box.left + 2, box.top + third}, {box.right - 2, box.top + third});
        canvas.DrawLine({box.left + 2, box.bottom - third}, {box.right - 2, box.bottom - third});
        return;
    }
    if (style == CMacButton::kCross) {
        canvas.DrawLine({box.left + 2, box.top + 2}, {box.right - 2, box.bottom - 2});
        canvas.DrawLine({box.right - 2, box.top + 2}, {box.left + 2, box.bottom - 2});
        return;
    }
    const std::array<host::PointPx, 3> tick = {
        host::PointPx{box.left + 2, box.top + box.Height() / 2},
        host::PointPx{box.left + box.Width() / 2 - 1, box.bottom - 3},
        host::PointPx{box.right - 2, box.top + 2}};
    canvas.DrawPolyline(tick);
}

}  // namespace

CMacButton::CMacButton(int kind)
    : m_kind(kind), m_face(host::SystemColor(host::sys_color::kButtonFace))
{
}

CMacButton::~CMacButton() = default;

// Negative states become 0, so -1 unchecks and 5 checks. The state may be set before the window
// exists; the repaint is then left out and the first draw shows it.
void CMacButton::SetCheck(int state)
{
    const int next = state > 2 ? 1 : std::max(state, 0);
    if (next == m_check)
        return;
    m_check = next;
    if (Handle().Exists())
        Handle().Invalidate();
}

void CMacButton::SetCheckStyle(int style)
{
    m_checkStyle = style == kCross ? kCross : kTick;
}

// Like the image and face colour setters, this only stores the value; the next draw picks it up.
void CMacButton::SetBold(bool bold)
{
    m_bold = bold;
}

void CMacButton::SetImage(host::IconHandle icon)
{
    m_image = icon;
}

void CMacButton::SetFaceColor(host::Rgb face)
{
    m_face = face;
}

void CMacButton::Draw(host::Canvas& canvas, const host::RectPx& rect, bool focused) const
{
    canvas.FillSolid(rect, m_face);
    host::RectPx label = rect;
    // A push-like check box or radio button is drawn as a push button, sunk while checked.
    const bool pushLike =
        Handle().Exists() && (Handle().Style() & host::style::kButtonPushLike) != 0;
    const bool withBox = IsCheckKind(m_kind) && !pushLike;
    if (withBox) {
        // Centres the box vertically: in a rect 24 high starting at 0, top is (24 - 11) / 2 = 6
        // and the box spans 6 to 17. The label then starts 4 pixels right of the box.
        const int top = rect.top + (rect.Height() - kBoxPx) / 2;
        const host::RectPx box{rect.left + 2, top, rect.left + 2 + kBoxPx, top + kBoxPx};
        canvas.Use(host::Pen{host::kPenSolid, 1, Shade(m_face, kDarkStep)});
        canvas.Use(host::SolidBrush(host::classic_color::kWindow));
        if (m_kind == kRadio)
            canvas.DrawOval(box);
        else
            canvas.DrawRect(box);
        if (m_check != 0) {
            if (m_kind == kRadio)
                canvas.FillSolid({box.left + 3, box.top + 3, box.right - 3, box.bottom - 3},
                                 host::classic_color::kWindowText);
            else
                DrawMark(canvas, box, m_check, m_checkStyle);
        }
        label.left = box.right + 4;
    } else {
        // Half steps shade the face and the full dark step draws the outline. For the "more" face
        // (200, 208, 224) that gives (220, 228, 244) when raised, (168, 176, 192) when sunk and an
        // outline of (136, 144, 160). A button drawn with a box does not show the pressed state.
        const bool sunk = m_pressed || m_check != 0;
        canvas.Use(host::Pen{host::kPenSolid, 1, Shade(m_face, kDarkStep)});
        canvas.Use(
            host::SolidBrush(Shade(m_face, sunk ? kDarkStep / 2 : kLightStep / 2)));
        canvas.DrawRoundRect(rect, {kCornerPx, kCornerPx});
    }
    if (const host::Bitmap* icon = host::IconImage(m_image)) {
        (void)host::DrawIcon(canvas,
                             {label.left + (label.Width() - icon->Width()) / 2,
                              label.top + (label.Height() - icon->Height()) / 2},
                             m_image);
    } else if (Handle().Exists()) {
        canvas.SetBackTransparent(true);
        (void)host::UseWindowFont(Handle(), canvas);
        // The bold font is a copy of the one just selected from the window, so it keeps that face
        // and size; the window font must therefore be in use first.
        if (m_bold) {
            host::Font bold = canvas.CurrentFont();
            bold.spec.weight = host::kFontWeightBold;
            canvas.Use(bold);
        }
        canvas.SetTextRgb(Handle().IsEnabled() ? host::classic_color::kButtonText
                                               : host::classic_color::kGrayText);
        const unsigned flags = host::text_flag::kSingleLine | host::text_flag::kVCenter |
                               (withBox ? 0u : host::text_flag::kCenter);
        (void)canvas.DrawTextIn(label, Handle().Text(), flags);
    }
    if (focused)
        canvas.DrawFocusBox({rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2});
}

// Repeated calls, as from a held space bar, cause no further repaint.
void CMacButton::Press(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    Handle().Invalidate();
}

// Walks back to the nearest sibling with the group style, or to the first sibling, then forward
// until the next one with that style. With A (group), B, C (group), D, asking B gives A and B, and
// asking D gives C and D. Siblings that are not radio buttons of this class are skipped but do not
// end the group unless they carry the style.
std::vector<CMacButton*> CMacButton::RadioGroup() const
{
    std::vector<CMacButton*> group;
    const host::WindowHandle parent = Handle().Parent();
    if (parent.IsNull())
        return group;
    // The radio buttons from the last one with the group style up to the next one.
    const std::vector<host::WindowHandle> siblings = parent.Children();
    const auto self = std::find(siblings.begin(), siblings.end(), Handle());
    if (self == siblings.end())
        return group;
    auto first = self;
    while (first != siblings.begin() && (first->Style() & host::style::kGroup) == 0)
        --first;
    for (auto it = first; it != siblings.end(); ++it) {
        if (it != first && (it->Style() & host::style::kGroup) != 0)
            break;
        auto* radio = dynamic_cast<CMacButton*>(host::Window::FromHandle(*it));
        if (radio != nullptr && radio->Kind() == kRadio)
            group.push_back(radio);
    }
    return group;
}

void CMacButton::SelectInGroup()
{
    const std::vector<CMacButton*> group = RadioGroup();
    // Without a parent there is no group, yet the button must still become checked.
    if (group.empty())
        SetCheck(1);
    for (CMacButton* radio : group)
        radio->SetCheck(radio == this ? 1 : 0);
}

void CMacButton::MoveInGroup(int step)
{
    const std::vector<CMacButton*> group = RadioGroup();
    const auto self = std::find(group.begin(), group.end(), this);
    if (self == group.end() || group.size() < 2)
        return;
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    // The count is added because the remainder of a negative number is negative in C++. With 3
    // buttons, -1 from index 0 gives (0 - 1 + 3) % 3 = 2, and +1 from index 2 gives 6 % 3 = 0.
    const auto index = ((self - group.begin()) + step + count) % count;
    CMacButton* next = group[static_cast<std::size_t>(index)];
    (void)next->Handle().TakeFocus();
    // Going through Release selects the button and tells the parent, just as a mouse click on it
    // would.
    next->Release();
}

// The state changes before the parent is told, so a handler that asks for the check state gets the
// new one. A check box in the indeterminate state goes to 0, not to 1.
void CMacButton::Release()
{
    Press(false);
    if (m_kind == kCheckBox)
        SetCheck(m_check == 0 ? 1 : 0);
    else if (m_kind == kRadio)
        SelectInGroup();
    const host::WindowHandle parent = Handle().Parent();
    if (!parent.IsNull())
        host::Send(parent, host::msg::kCommand,
                   host::MakeWParam(static_cast<unsigned>(Handle().Id()),
                                    static_cast<unsigned>(host::notify::kButtonClicked)),
                   Handle().AsLParam());
}

// The activation is posted, so it waits in the queue and does not run inside the click's own
// handling. With no current document or no view nothing happens.
void CMacButton::GiveBack() const
{
    const host::Document* document = host::DocumentManager::Get().Current();
    if (document != nullptr && !document->ViewHandle().IsNull())
        (void)host::Post(document->ViewHandle(), host::msg::kActivate, 1, 0);
}

host::LResult CMacButton::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kButtonGetCheck:
            return m_check;
        case host::msg::kButtonSetCheck:
            SetCheck(static_cast<int>(m.wParam));
            return 0;
        case host::msg::kLeftButtonDown:
        // The capture brings the button-up here even when the pointer has left the button. Double
        // clicks press too, or the second of two quick clicks would be lost.
        case host::msg::kLeftButtonDoubleClick:  // counts as a button-down
            (void)Handle().CaptureMouse();
            Press(true);
            return 0;
        case host::msg::kLeftButtonUp: {
            const bool wasPressed = m_pressed;
            // The capture is given up before Release, so the parent's handler does not run while
            // this button holds the mouse.
            if (host::MouseCaptureWindow() == Handle())
                (void)host::ReleaseMouse();
            const host::PointPx at = host::PointFromLParam(m.lParam);
            const host::RectPx client = Handle().ClientRect();
            // The right and bottom edges are outside: in a client area 80 wide, x = 79 clicks and
            // x = 80 does not. Letting go outside only lifts the button, with no change of state
            // and no command.
            const bool inside = at.x >= client.left && at.x < client.right &&
                                at.y >= client.top && at.y < client.bottom;
            if (wasPressed && inside)
                Release();
            else
                Press(false);
            return 0;
        }
        case host::msg::kKeyDown:
            if (m_kind == kRadio && (m.wParam == kLeftKey || m.wParam == kUpKey)) {
                MoveInGroup(-1);
                return 0;
            }
            if (m_kind == kRadio && (m.wParam == kRightKey || m.wParam == kDownKey)) {
                MoveInGroup(1);
                return 0;
            }
            if (m.wParam != kSpaceKey)
                break;
            Press(true);
            return 0;
        case host::msg::kKeyUp:
            // A space key-up without a press on this button, for example when the focus arrived
            // while the key was down, is not a click.
            if (m.wParam != kSpaceKey || !m_pressed)
                break;
            Release();
            return 0;
        case host::msg::kButtonClick:
        case host::msg::kUserClick:
            if (!Handle().IsEnabled())
                return 0;
            Release();
            return 1;
        case host::msg::kUserCheck:
            if (!Handle().IsEnabled())
                return 0;
            // Only a state that differs from the current one makes a click; asking for the state
            // already held returns 1 without the parent hearing anything.
            if (static_cast<int>(m.wParam) != m_check)
                Release();
            return 1;
        default:
            break;
    }
    return Default(m);
}

bool CMacButton::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        if (m_giveBack)
            GiveBack();
        return false;  // the parent still hears the click
    }
    if (m.id != host::msg::kDrawItem)
        return false;
    // Without a record or canvas the request is left unhandled; result 1 marks it as drawn.
    auto* record = reinterpret_cast<host::DrawItemRecord*>(m.lParam);
    if (record == nullptr || record->canvas == nullptr)
        return false;
    Draw(*record->canvas, record->rect, (record->state & host::kOwnerDrawFocus) != 0);
    result = 1;
    return true;
}

CMacCheckBox::~CMacCheckBox() = default;
CMacRadioButton::~CMacRadioButton() = default;

CMacMoreButton::CMacMoreButton() : CMacButton(kMore)
{
    SetFaceColor(kMoreFace);
}

CMacMoreButton::~CMacMoreButton() = default;
CMeButton::~CMeButton() = default;
