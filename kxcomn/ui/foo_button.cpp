// The owner-drawn bitmap button: kinds and their flags, mouse and hot tracking, split-part hits,
// toggles and their groups, and the painting of frame, bitmap, glyph, arrow, caption and focus.
#include "kxcomn/ui/foo_button.h"

#include "kxcomn/ui/in_place_editors.h"

#include "host/base/resources.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/input_messages.h"
#include "host/ui/menu.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kMargin = 5;
constexpr int kArrowRoomPx = 6;
constexpr int kSplitRoomPx = 12;
constexpr int kSplitPushedPx = 14;
constexpr int kCaptionButtonWidthPx = 18;  // the system's caption-button width
constexpr host::Rgb kFace = host::classic_color::kFace;
constexpr host::Rgb kHighlight = host::classic_color::kHighlight;
constexpr host::Rgb kShadow = host::classic_color::kShadow;
constexpr host::Rgb kDarkShadow = host::classic_color::kDarkShadow;

// The process-wide groups: name to members, in joining order.
std::map<std::wstring, std::vector<CFooButton*>>& Groups()
{
    static std::map<std::wstring, std::vector<CFooButton*>> groups;
    return groups;
}

// The image with the key colour's pixels made transparent.
host::Bitmap KeyedOut(const host::Bitmap& bitmap, host::Rgb key)
{
    host::Bitmap out = bitmap;
    for (host::Rgba& p : out.Pixels()) {
        if (p.r == key.r && p.g == key.g && p.b == key.b)
            p.a = 0;
    }
    return out;
}

// A one-colour shape of the image's dark pixels.
host::Bitmap DarkShape(const host::Bitmap& bitmap, host::Rgb color, host::Rgb key)
{
    host::Bitmap out(bitmap.Width(), bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const host::Rgba p = bitmap.At(x, y);
            const bool keyed = p.r == key.r && p.g == key.g && p.b == key.b;
            const int light = (p.r * 30 + p.g * 59 + p.b * 11) / 100;
            if (!keyed && p.a > 127 && light < 160)
                out.Set(x, y, {color.r, color.g, color.b, 255});
        }
    }
    return out;
}

}  // namespace

CFooButton::CFooButton() = default;

CFooButton::~CFooButton()
{
    removeFromGroup();
}

void CFooButton::OnBound()
{
    const unsigned kind = Handle().Style() & host::style::kButtonTypeMask;
    m_wasDefaultStyle = kind != 0;
    Handle().ModifyStyle(host::style::kButtonTypeMask, host::style::kButtonOwnerDraw,
                         host::place::kFrameChanged);
}

void CFooButton::OnFinalDestroy()
{
    // A destroyed button leaves its group; toggling the group later must not reach it.
    removeFromGroup();
}

bool CFooButton::IsHot() const
{
    return m_type == BtnHotPush || m_type == BtnHotPushArrow || m_type == BtnHotSplit ||
           m_type == BtnHotTogglePush;
}

bool CFooButton::HasArrow() const
{
    return m_type == BtnPushArrow || m_type == BtnHotPushArrow || IsSplit();
}

bool CFooButton::MovesWhenPressed() const
{
    return m_type != BtnPlainFace && !IsGlyph() && m_type != BtnLink && !m_multiClicked;
}

void CFooButton::setType(int type)
{
    if (type < BtnPlainFace || type > BtnLink)
        return;
    m_type = type;
    if (type != BtnTogglePush && type != BtnHotTogglePush)
        m_checked = false;
    Handle().Invalidate();
}

void CFooButton::setTextStyle(int style)
{
    if (style < TextNone || style > TextWrap)
        return;
    m_textStyle = style;
    Handle().Invalidate();
}

void CFooButton::setFocusStyle(int style)
{
    m_focusStyle = style;
    Handle().Invalidate();
}

void CFooButton::setBitmapId(unsigned id, host::Rgb transparent)
{
    m_bitmapId = id;
    m_transparent = transparent;
    Handle().Invalidate();
}

void CFooButton::setBitmap(const host::Bitmap& bitmap, host::Rgb transparent)
{
    m_bitmap = std::make_unique<host::Bitmap>(bitmap);
    m_bitmapId = 0;
    m_transparent = transparent;
    Handle().Invalidate();
}

std::unique_ptr<host::Bitmap> CFooButton::CurrentBitmap() const
{
    if (m_bitmapId == 0)
        return m_bitmap ? std::make_unique<host::Bitmap>(*m_bitmap) : nullptr;
    const auto bytes = host::LoadResourceImage(host::CurrentResourceModule(), m_bitmapId);
    if (!bytes)
        return nullptr;
    auto decoded = host::DecodeImage(*bytes);
    return decoded ? std::make_unique<host::Bitmap>(std::move(*decoded)) : nullptr;
}

void CFooButton::check(bool on)
{
    if (m_type < BtnTogglePush || m_type > BtnRadioGlyph)
        return;
    m_checked = on;
    Handle().Invalidate();
    if (!on || m_groupName.empty())
        return;
    for (CFooButton* other : groupMembers(m_groupName)) {
        if (other != this && other->m_checked)
            other->check(false);
    }
}

void CFooButton::clearMultiClick()
{
    if (!IsSplit())
        return;
    m_multiClicked = false;
    Handle().Invalidate();
}

void CFooButton::enable(bool on)
{
    Handle().Enable(on);
    Handle().Invalidate();
}

int CFooButton::displayPopupMenu(const host::Menu* menu)
{
    Handle().Invalidate();
    if (menu == nullptr)
        return 0;
    const host::RectPx rect = Handle().ClientRect();
    return host::TrackPopup(
        *menu, Handle().ToScreen({rect.left, rect.bottom}), Handle().Parent(),
        host::kTrackLeftAlign | host::kTrackRightButton | host::kTrackReturnCommand);
}

bool CFooButton::addToGroup(const std::wstring& name)
{
    if (name.empty())
        return false;
    auto& members = Groups()[name];
    removeFromGroup();
    m_groupName = name;
    if (std::find(members.begin(), members.end(), this) == members.end())
        members.push_back(this);
    return true;
}

bool CFooButton::removeFromGroup()
{
    if (m_groupName.empty())
        return false;
    auto& groups = Groups();
    if (const auto found = groups.find(m_groupName); found != groups.end())
        std::erase(found->second, this);
    m_groupName.clear();
    return true;
}

void CFooButton::reset()
{
    for (auto& [name, members] : Groups()) {
        for (CFooButton* button : members)
            button->m_groupName.clear();
    }
    Groups().clear();
}

std::vector<CFooButton*> CFooButton::groupMembers(const std::wstring& name)
{
    const auto found = Groups().find(name);
    return found == Groups().end() ? std::vector<CFooButton*>{} : found->second;
}

// ---- mouse --------------------------------------------------------------------------------

void CFooButton::multiHitTest(host::PointPx point)
{
    m_multiClicked = false;
    if (IsSplit())
        m_multiClicked = point.x >= Handle().ClientRect().right - kxcomn::kSplitPartPx;
}

host::LResult CFooButton::OnMessage(host::Message& m)
{
    namespace msg = host::msg;
    switch (m.id) {
        case msg::kLeftButtonDown:
            multiHitTest(host::PointFromLParam(m.lParam));
            host::Send(Handle(), msg::kButtonSetState, 1);
            Handle().Invalidate();
            return Default(m);
        case msg::kLeftButtonUp: {
            const bool inside = Handle().ClientRect().Contains(host::PointFromLParam(m.lParam));
            host::Send(Handle(), msg::kButtonSetState, 0);
            if (m_type >= BtnTogglePush && m_type <= BtnRadioGlyph && inside)
                check(m_type == BtnRadioGlyph || !m_groupName.empty() ? true : !m_checked);
            const host::LResult result = Default(m);  // the parent hears the click here
            m_multiClicked = false;
            Handle().Invalidate();
            return result;
        }
        case msg::kUserDropDown: {
            // The drop-down part pressed: the parent hears the click with the part marked.
            if (!IsSplit() || !Handle().IsEnabled())
                return 0;
            m_multiClicked = true;
            const host::WindowHandle parent = Handle().Parent();
            (void)host::Send(parent, msg::kCommand,
                             host::MakeWParam(static_cast<unsigned>(Handle().Id()),
                                              static_cast<unsigned>(host::notify::kButtonClicked)),
                             static_cast<host::LParam>(Handle().Value()));
            m_multiClicked = false;
            Handle().Invalidate();
            return 1;
        }
        case msg::kMouseMove:
            if (IsHot() && !m_tracking) {
                m_tracking = host::TrackMouseLeave(Handle());
                Handle().Invalidate();
            }
            return Default(m);
        case msg::kMouseLeave:
            m_tracking = false;
            m_multiClicked = false;
            Handle().Invalidate();
            return 0;
        case msg::kSetCursor:
            if (m_type == BtnLink && m_hasLinkCursor) {
                host::SetCursorShape(host::kCursorHand);
                return 1;
            }
            return 0;
        case msg::kSetFocus:
        case msg::kKillFocus:
            Handle().Invalidate();
            return Default(m);
        case msg::kDestroy:
            removeFromGroup();
            return Default(m);
        default:
            return Default(m);
    }
}

bool CFooButton::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kDrawItem || m.lParam == 0)
        return false;
    DrawItem(*host::PointerFromParam<const host::DrawItemRecord>(m.lParam));
    result = 1;
    return true;
}

// ---- painting -----------------------------------------------------------------------------

void CFooButton::drawFrame(host::Canvas& canvas, const host::RectPx& rect, bool pressed,
                           bool disabled)
{
    if (IsGlyph() || m_type == BtnPlainFace || m_type == BtnLink)
        return;
    if (IsHot() && !m_checked) {
        if (!m_tracking)
            return;  // flat until the mouse is over it
        canvas.FillSolid(rect, kFace);
        host::RectPx frame = rect;
        canvas.Draw3dFrame(frame, pressed ? kShadow : kHighlight, pressed ? kHighlight : kShadow);
        return;
    }
    unsigned state = host::part::kButtonPush;
    if (m_checked)
        state |= host::part::kPushed | host::part::kChecked;
    else if (pressed && !IsSplit())
        state |= host::part::kPushed;
    if (disabled)
        state |= host::part::kDisabled;
    canvas.DrawControlPart(rect, host::part::kButton, state);
    if (IsSplit() && m_multiClicked)
        canvas.DrawControlPart(
            {rect.right - kSplitPushedPx, rect.top, rect.right, rect.bottom - 1},
            host::part::kButton,
            host::part::kButtonPush | host::part::kPushed | host::part::kChecked);
}

void CFooButton::DisabledBlt(host::Canvas& canvas, const host::Bitmap& bitmap,
                             host::PointPx at) const
{
    canvas.FillSolid({at.x, at.y, at.x + bitmap.Width(), at.y + bitmap.Height()}, kFace);
    canvas.DrawBitmap(host::PointPx{at.x + 1, at.y + 1},
                      DarkShape(bitmap, kHighlight, m_transparent));
    canvas.DrawBitmap(at, DarkShape(bitmap, kShadow, m_transparent));
}

void CFooButton::drawBitmap(host::Canvas& canvas, const host::Bitmap& bitmap, host::PointPx at,
                            bool disabled) const
{
    if (disabled)
        DisabledBlt(canvas, bitmap, at);
    else
        canvas.DrawBitmap(at, KeyedOut(bitmap, m_transparent));
}

void CFooButton::drawDropDown(host::Canvas& canvas, const host::RectPx& rect, bool pressed,
                              bool disabled) const
{
    const int shift = pressed || m_multiClicked ? 1 : 0;
    const int x = rect.right - 10 + shift;
    const int y = rect.bottom - 8 + shift;
    const host::Rgb color = disabled            ? host::classic_color::kGrayText
                            : m_type == BtnLink ? host::classic_color::kHotLight
                                                : host::classic_color::kButtonText;
    for (int row = 0; row < 3; ++row)
        canvas.FillSolid({x + row, y + row, x + row + 5 - 2 * row, y + row + 1}, color);
    if (IsSplit() && !m_multiClicked) {
        canvas.FillSolid({rect.right - 15, rect.top + 3, rect.right - 14, rect.bottom - 3},
                         kShadow);
        canvas.FillSolid({rect.right - 14, rect.top + 3, rect.right - 13, rect.bottom - 3},
                         kHighlight);
    }
}

int CFooButton::drawCaption(host::Canvas& canvas, const host::RectPx& rect, int left, bool pressed,
                            bool disabled) const
{
    const std::wstring text = Handle().Text();
    int right = rect.right - (IsSplit() ? kSplitRoomPx : HasArrow() ? kArrowRoomPx : 0);
    if (m_textStyle != TextCentre)
        left += kMargin;
    if (right - left <= 0)
        return left;
    host::Font font{kxcomn::FontOfWindow(Handle())};
    if (m_type == BtnLink)
        font.spec.underline = true;
    const host::Font previous = canvas.Use(font);
    canvas.SetBackTransparent(true);
    unsigned flags = host::text_flag::kNoPrefix;
    host::RectPx box{left, rect.top, right, rect.bottom};
    if (m_textStyle == TextWrap) {
        flags |= host::text_flag::kWordBreak | host::text_flag::kEndEllipsis;
        host::RectPx measure = box;
        canvas.DrawTextIn(measure, text, flags | host::text_flag::kCalcRect);
        const int height = std::min(measure.Height(), box.Height());
        box.top = rect.top + (rect.Height() - height) / 2;
        box.bottom = box.top + height;
    } else {
        flags |= host::text_flag::kSingleLine | host::text_flag::kVCenter |
                 host::text_flag::kEndEllipsis;
        if (m_textStyle == TextCentre)
            flags |= host::text_flag::kCenter;
    }
    const int textRight = std::min(
        right,
        left + canvas.MeasureText(text).cx +
            (m_textStyle == TextCentre ? (box.Width() - canvas.MeasureText(text).cx) / 2 : 0));
    if (pressed && MovesWhenPressed())
        box = {box.left + 1, box.top + 1, box.right + 1, box.bottom + 1};
    if (disabled) {
        host::RectPx etched{box.left + 1, box.top + 1, box.right + 1, box.bottom + 1};
        canvas.SetTextRgb(kHighlight);
        canvas.DrawTextIn(etched, text, flags);
        canvas.SetTextRgb(host::classic_color::kGrayText);
    } else {
        canvas.SetTextRgb(m_type == BtnLink ? kxcomn::kLinkRgb : host::classic_color::kButtonText);
    }
    canvas.DrawTextIn(box, text, flags);
    canvas.Use(previous);
    return textRight;
}

void CFooButton::drawDefaultBorder(host::Canvas& canvas, const host::RectPx& rect,
                                   bool pressed) const
{
    canvas.FrameBox(rect, host::SolidBrush(kDarkShadow));
    if (pressed) {
        canvas.FrameBox({rect.left, rect.top, rect.right - 1, rect.bottom - 1},
                        host::SolidBrush(kDarkShadow));
        return;
    }
    canvas.FillSolid({rect.right - 2, rect.top + 1, rect.right - 1, rect.bottom - 1}, kDarkShadow);
    canvas.FillSolid({rect.left + 1, rect.bottom - 2, rect.right - 1, rect.bottom - 1},
                     kDarkShadow);
    canvas.FillSolid({rect.left + 1, rect.top + 1, rect.left + 2, rect.bottom - 2}, kHighlight);
    canvas.FillSolid({rect.left + 1, rect.top + 1, rect.right - 2, rect.top + 2}, kHighlight);
    canvas.FillSolid({rect.right - 3, rect.top + 2, rect.right - 2, rect.bottom - 2}, kShadow);
    canvas.FillSolid({rect.left + 2, rect.bottom - 3, rect.right - 2, rect.bottom - 2}, kShadow);
}

void CFooButton::DrawItem(const host::DrawItemRecord& record)
{
    if (record.canvas == nullptr)
        return;
    host::Canvas& canvas = *record.canvas;
    const host::RectPx rect = record.rect;
    const bool pressed = (record.state & host::kOwnerDrawSelected) != 0;
    const bool disabled = !Handle().IsEnabled();
    const bool focused = host::FocusedWindow() == Handle();

    drawFrame(canvas, rect, pressed, disabled);

    // Bitmap.
    const std::unique_ptr<host::Bitmap> bitmap = CurrentBitmap();
    int contentEnd = rect.left;
    if (bitmap && !bitmap->IsEmpty()) {
        int x = rect.left + kMargin;
        if (!HasCaption() && !IsGlyph())
            x = rect.left + (rect.Width() - bitmap->Width()) / 2 - (IsSplit() ? 6 : 0);
        int y = rect.top + (rect.Height() - bitmap->Height()) / 2;
        if (pressed && MovesWhenPressed()) {
            ++x;
            ++y;
        }
        drawBitmap(canvas, *bitmap, {x, y}, disabled);
        contentEnd = x + bitmap->Width();
    }

    // Glyph.
    if (IsGlyph()) {
        const int side = kCaptionButtonWidthPx - kMargin;
        const int x = bitmap ? contentEnd + kMargin : rect.left;
        const int y = rect.top + (rect.Height() - side) / 2;
        unsigned state =
            m_type == BtnRadioGlyph ? host::part::kButtonRadio : host::part::kButtonCheck;
        if (disabled)
            state |= host::part::kDisabled;
        if (pressed)
            state |= host::part::kPushed;
        if (m_checked)
            state |= host::part::kChecked;
        canvas.DrawControlPart({x, y, x + side, y + side}, host::part::kButton, state);
        contentEnd = x + side;
    }

    if (HasArrow())
        drawDropDown(canvas, rect, pressed, disabled);

    int captionRight = contentEnd;
    if (HasCaption())
        captionRight = drawCaption(canvas, rect, contentEnd, pressed, disabled);

    if ((m_focusStyle == FocusRect || m_focusStyle == FocusDefault) && focused &&
        m_type != BtnPlainFace && !IsHot())
        canvas.DrawFocusBox({contentEnd + 4, rect.top + 4, captionRight - 4, rect.bottom - 4});

    if ((m_type == BtnPush || m_type == BtnPushArrow || m_type == BtnSplit) &&
        m_focusStyle == FocusDefault && focused && m_wasDefaultStyle)
        drawDefaultBorder(canvas, rect, pressed);
}
