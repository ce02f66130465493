// The "Button" class: check state, clicks with auto-check and radio grouping, plain painting.
#include "host/ui/button.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"
#include "host/ui/label.h"

#include <algorithm>

namespace host {

namespace {

// Keeps one button window's check state, pushed flag and image in a ButtonState, and changes,
// reports and paints them in answer to messages. ButtonProcedure passes messages through
// detail::ControlProcedure to ButtonState::OnMessage, and the Button methods send those same
// messages, so a call from code and a message take one path. The kind of button is read from the
// window's style bits whenever it is needed, so no copy has to be kept in step. A click changes
// the state first and notifies the parent afterwards.
unsigned TypeOf(WindowHandle w)
{
    return w.Style() & style::kButtonTypeMask;
}

// Covers manual and auto radios, which are painted alike; grouping in RadioGroup concerns the auto
// kind alone.
bool IsRadio(unsigned type)
{
    return type == style::kButtonRadio || type == style::kButtonAutoRadio;
}

// The siblings of an auto radio button that belong to its group: from the nearest sibling at or
// before it with the group style, up to the next one with that style.
std::vector<WindowHandle> RadioGroup(WindowHandle button)
{
    const auto siblings = button.Parent().Children();
    // Stays 0 when no sibling up to the button has the group style, so the group then begins at
    // the parent's first child.
    std::size_t first = 0;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        // Tested before the button itself is matched, so a button with the group style starts its
        // own group. With siblings A (group), B, C (group), D, asking for D gives first = 2 and
        // asking for B gives 0.
        if ((siblings[i].Style() & style::kGroup) != 0)
            first = i;
        if (siblings[i] == button)
            break;
    }
    std::vector<WindowHandle> group;
    for (std::size_t i = first; i < siblings.size(); ++i) {
        // Without i > first the sibling that opens the group would also end it.
        if (i > first && (siblings[i].Style() & style::kGroup) != 0)
            break;
        // Other controls and manual radios inside the span are left out but do not end the group.
        // The class is compared first because the same low style bits mean something else in other
        // classes.
        if (siblings[i].ClassName() == kButtonClass &&
            TypeOf(siblings[i]) == style::kButtonAutoRadio)
            group.push_back(siblings[i]);
    }
    return group;
}

// pushed is separate from check and is changed by kButtonSetState alone. image is a handle looked
// up at each paint, so a handle with no image behind it falls back to the text.
struct ButtonState {
    int check = kUnchecked;
    bool pushed = false;
    IconHandle image = kNoIcon;

    // Manual types reach the default case: their check stays as it is and the parent decides what
    // to do on the notification. The state changes before the parent is told, so a handler that
    // reads the check sees the new value.
    void Click(WindowHandle w)
    {
        switch (TypeOf(w)) {
            case style::kButtonAutoCheckBox:
                // An indeterminate box becomes checked, as anything but kChecked does.
                check = check == kChecked ? kUnchecked : kChecked;
                break;
            case style::kButtonAuto3State:
                // Cycles 0, 1, 2 and back to 0.
                check = (check + 1) % 3;
                break;
            case style::kButtonAutoRadio:
                // The clicked radio gets its new state by message like the others. The
                // kButtonSetCheck case repaints without notifying, so the parent hears one click
                // for the whole group.
                for (WindowHandle other : RadioGroup(w))
                    Send(other, msg::kButtonSetCheck, other == w ? kChecked : kUnchecked);
                break;
            default:
                break;
        }
        detail::NotifyParentCommand(w, notify::kButtonClicked);
    }

    void Paint(WindowHandle w, Canvas& canvas)
    {
        const RectPx r = w.ClientRect();
        const unsigned type = TypeOf(w);
        const std::wstring text = detail::StoredText(w);
        const bool enabled = w.IsEnabled();
        const unsigned disabled = enabled ? 0u : part::kDisabled;
        canvas.SetBackTransparent(true);
        const auto brush = detail::AskParentForColors(
            w, msg::kControlColorButton, canvas,
            enabled ? classic_color::kWindowText : classic_color::kGrayText);
        const bool pushLike = type == style::kButtonPush || type == style::kButtonDefaultPush;
        // A plain push face is covered by the part drawn below, and an owner-drawn one is left to
        // the parent, so neither needs the parent's brush.
        if (brush && !pushLike && type != style::kButtonOwnerDraw)
            canvas.FillBox(r, *brush);
        if (type == style::kButtonGroupBox) {
            const int textHeight = canvas.MeasureText(L"X").cy;
            // The frame's top line runs through the middle of the caption: with r.top 0 and text
            // 14 pixels high it lies at 7.
            RectPx frame{r.left, r.top + textHeight / 2, r.right, r.bottom};
            canvas.DrawEdgeFrame(frame, edge::kEtched, edge::kRect);
            RectPx label{r.left + 8, r.top, r.right - 8, r.top + textHeight};
            // The opaque background blanks out the frame line behind the caption, so the frame has
            // to be drawn first. The spaces around the text leave a gap at both ends.
            canvas.SetBackTransparent(false);
            canvas.SetBackRgb(classic_color::kFace);
            canvas.DrawTextIn(label, L" " + text + L" ", text_flag::kSingleLine);
            return;
        }
        if (type == style::kButtonOwnerDraw) {
            DrawItemRecord record;
            record.controlType = kOwnerDrawButton;
            record.canvas = &canvas;
            record.rect = r;
            // An indeterminate button is not reported as checked here, whereas the glyph below
            // shows any state but kUnchecked as checked.
            record.state =
                (pushed ? kOwnerDrawSelected : 0u) | (check == kChecked ? kOwnerDrawChecked : 0u);
            detail::AskParentToDraw(w, record);
            return;
        }
        const bool checkKind = type == style::kButtonCheckBox ||
                               type == style::kButtonAutoCheckBox ||
                               type == style::kButton3State || type == style::kButtonAuto3State ||
                               IsRadio(type);
        const bool pushLikeCheck = checkKind && (w.Style() & style::kButtonPushLike) != 0;
        if (checkKind && !pushLikeCheck) {
            const int box = 13;
            // In a button 21 pixels high the 13-pixel glyph starts 4 pixels down, and the label 17
            // pixels from the left.
            const int top = r.top + (r.Height() - box) / 2;
            const unsigned kind = IsRadio(type) ? part::kButtonRadio : part::kButtonCheck;
            canvas.DrawControlPart({r.left, top, r.left + box, top + box}, part::kButton,
                                   kind | (check != kUnchecked ? part::kChecked : 0u) | disabled);
            RectPx label{r.left + box + 4, r.top, r.right, r.bottom};
            // A picture check or radio shows its image beside the glyph in place of its text.
            if (const Bitmap* icon = IconImage(image);
                icon != nullptr && (w.Style() & (style::kButtonIcon | style::kButtonBitmap)) != 0) {
                DrawIcon(canvas,
                         {label.left + (label.Width() - icon->Width()) / 2,
                          label.top + (label.Height() - icon->Height()) / 2},
                         image);
                return;
            }
            canvas.DrawTextIn(label, text, text_flag::kSingleLine | text_flag::kVCenter);
            return;
        }
        // A push-like check sinks while it is checked, as a held push button does.
        const bool sunk = pushed || (pushLikeCheck && check != kUnchecked);
        canvas.DrawControlPart(r, part::kButton,
                               part::kButtonPush | (sunk ? part::kPushed : 0u) | disabled);
        // Drawn after the face, so that the one-pixel frame lies on top of it.
        if (type == style::kButtonDefaultPush)
            canvas.FrameBox(r, SolidBrush(classic_color::kDarkShadow));
        if (const Bitmap* icon = IconImage(image);
            icon != nullptr && (w.Style() & (style::kButtonIcon | style::kButtonBitmap)) != 0) {
            const int shift = sunk ? 1 : 0;  // a pressed face sinks by a pixel
            DrawIcon(canvas,
                     {r.left + (r.Width() - icon->Width()) / 2 + shift,
                      r.top + (r.Height() - icon->Height()) / 2 + shift},
                     image);
            return;
        }
        RectPx label = r;
        if ((w.Style() & style::kButtonMultiLine) != 0) {
            // Wrapped to the face's width and centred as a block.
            RectPx measured = r;
            // Measures only, changing measured; label keeps the full width so that kCenter still
            // centres on the face. On a 40-pixel face 28 pixels of text start 6 down, and text
            // taller than the face starts at its top.
            canvas.DrawTextIn(measured, text,
                              text_flag::kWordBreak | text_flag::kCenter | text_flag::kCalcRect);
            label.top = r.top + std::max(0, (r.Height() - measured.Height()) / 2);
            canvas.DrawTextIn(label, text, text_flag::kWordBreak | text_flag::kCenter);
            return;
        }
        canvas.DrawTextIn(label, text,
                          text_flag::kSingleLine | text_flag::kCenter | text_flag::kVCenter);
    }

    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
    {
        switch (id) {
            case msg::kButtonGetCheck:
                return check;
            case msg::kButtonSetCheck:
                // Values above kIndeterminate count as checked, so 5 is stored as 1. The parent is
                // not notified, since this is not a click.
                check =
                    static_cast<int>(wParam) > kIndeterminate ? kChecked : static_cast<int>(wParam);
                w.Invalidate();
                return 0;
            case msg::kButtonGetState:
                // The check value sits below the 0x4 pushed bit, so checked and pushed reads as 5.
                return check | (pushed ? 0x4 : 0);
            case msg::kButtonSetState:
                pushed = wParam != 0;
                return 0;
            case msg::kButtonClick:
            case msg::kUserClick:
                // A disabled button answers 0, with no change and no notification.
                if (!w.IsEnabled())
                    return 0;
                Click(w);
                return 1;
            case msg::kUserCheck:
                if (!w.IsEnabled())
                    return 0;
                // An auto radio asked to be checked takes the click path and notifies even if it
                // is checked already. Asked for 0, it goes to the branch below and unchecks alone.
                if (TypeOf(w) == style::kButtonAutoRadio && wParam != 0) {
                    Click(w);  // checks it and unchecks the rest of its group
                } else if (static_cast<WParam>(check) != wParam) {
                    // Goes straight to the requested state, so a three-state box gets from 0 to 2
                    // with one notification. Asking for the state it already has sends none.
                    check = wParam > static_cast<WParam>(kIndeterminate) ? kChecked
                                                                         : static_cast<int>(wParam);
                    detail::NotifyParentCommand(w, notify::kButtonClicked);
                }
                return 1;
            case msg::kButtonGetImage:
                return static_cast<LResult>(image);
            case msg::kButtonSetImage: {
                const IconHandle previous = std::exchange(image, static_cast<IconHandle>(lParam));
                w.Invalidate();
                return static_cast<LResult>(previous);
            }
            case msg::kLeftButtonUp:
                Click(w);
                return 0;
            case msg::kPaint:
                // wParam carries the Canvas to paint on. With zero nothing is drawn, but the
                // window is still validated.
                if (wParam != 0)
                    Paint(w, *PointerFromParam<Canvas>(wParam));
                w.Validate();
                return 0;
            default:
                return std::nullopt;
        }
    }
};

}  // namespace

LResult ButtonProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<ButtonState>(window, id, wParam, lParam);
}

Button::~Button() = default;

int Button::Check() const
{
    return static_cast<int>(Send(Handle(), msg::kButtonGetCheck));
}

void Button::SetCheck(int state)
{
    Send(Handle(), msg::kButtonSetCheck, static_cast<WParam>(state));
}

void Button::Click()
{
    Send(Handle(), msg::kButtonClick);
}

IconHandle Button::Image() const
{
    return static_cast<IconHandle>(Send(Handle(), msg::kButtonGetImage));
}

IconHandle Button::SetImage(IconHandle icon)
{
    return static_cast<IconHandle>(
        Send(Handle(), msg::kButtonSetImage, kImageIcon, static_cast<LParam>(icon)));
}

}  // namespace host
