// The "Static" class: text aligned by style, an icon id it remembers, or a picture image.
#include "host/ui/label.h"

#include "host/ui/controls.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"

#include <utility>

namespace host {

namespace {

// Paints a text, a picture or a plain frame as the type bits of the style say, and remembers the
// icon id and image handle it was sent. LabelProcedure runs messages through OnMessage with this
// state, and the Label methods send those same messages, so both ways in read and change the same
// two values.
struct LabelState {
    IconHandle bitmap = kNoIcon;
    int icon = 0;

    void Paint(WindowHandle w, Canvas& canvas)
    {
        RectPx r = w.ClientRect();
        const Rgb ownText = w.IsEnabled() ? classic_color::kWindowText : classic_color::kGrayText;
        // Without a brush from the parent the background is not filled here.
        if (const auto brush =
                detail::AskParentForColors(w, msg::kControlColorStatic, canvas, ownText))
            canvas.FillBox(r, *brush);
        // Comes before the type is looked at, so any label type can be sunken. kAdjust shrinks r
        // to the inside of the edge, where the picture, frame or text then goes.
        if ((w.Style() & style::kLabelSunken) != 0)
            canvas.DrawEdgeFrame(r, edge::kSunkenOuter, edge::kRect | edge::kAdjust);
        // The mask drops the other style bits: 0x1001, sunken and centred, gives 0x1.
        const unsigned type = w.Style() & style::kLabelTypeMask;
        if (type == style::kLabelOwnerDraw) {
            DrawItemRecord record;
            record.controlType = kOwnerDrawStatic;
            record.canvas = &canvas;
            // The parent gets the full client area, not r, which the sunken edge may have shrunk.
            record.rect = w.ClientRect();
            detail::AskParentToDraw(w, record);
            return;
        }
        if (type == style::kLabelBitmap) {
            if (const host::Bitmap* picture = IconImage(bitmap))
                canvas.DrawBitmap(r, *picture);
            else
                canvas.FrameBox(r, SolidBrush(classic_color::kShadow));
            return;
        }
        if (type == style::kLabelIcon) {
            canvas.FrameBox(r, SolidBrush(classic_color::kShadow));  // icons are kept by id only
            return;
        }
        // Types not handled above end up here too, as left-aligned text.
        unsigned flags = text_flag::kWordBreak;
        if (type == style::kLabelCenter)
            flags |= text_flag::kCenter;
        else if (type == style::kLabelRight)
            flags |= text_flag::kRight;
        // Keeps the text from painting its own background over the parent's brush.
        canvas.SetBackTransparent(true);
        canvas.DrawTextIn(r, detail::StoredText(w), flags);
    }

    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
    {
        switch (id) {
            case msg::kLabelSetIcon:
                return std::exchange(icon, static_cast<int>(wParam));
            case msg::kLabelGetIcon:
                return icon;
            case msg::kLabelSetImage:
                // Needs no repaint: the icon id does not affect what is drawn. A new bitmap does,
                // hence the Invalidate below.
                if (wParam == kImageIcon)
                    return std::exchange(icon, static_cast<int>(lParam));
                w.Invalidate();
                return static_cast<LResult>(std::exchange(bitmap, static_cast<IconHandle>(lParam)));
            case msg::kLabelGetImage:
                // Any kind other than kImageIcon answers with the bitmap handle.
                return wParam == kImageIcon ? icon : static_cast<LResult>(bitmap);
            case msg::kPaint:
                if (Canvas* canvas = detail::PaintTarget(wParam))
                    Paint(w, *canvas);
                // Runs even without a canvas, so the window does not stay due for painting.
                w.Validate();
                return 0;
            default:
                // Tells the caller that the message was not handled here.
                return std::nullopt;
        }
    }
};

}  // namespace

LResult LabelProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<LabelState>(window, id, wParam, lParam);
}

Label::~Label() = default;

int Label::Icon() const
{
    return static_cast<int>(Send(Handle(), msg::kLabelGetIcon));
}

int Label::SetIcon(int iconId)
{
    return static_cast<int>(Send(Handle(), msg::kLabelSetIcon, static_cast<WParam>(iconId)));
}

IconHandle Label::Image() const
{
    return static_cast<IconHandle>(Send(Handle(), msg::kLabelGetImage, kImageBitmap));
}

IconHandle Label::SetImage(IconHandle image)
{
    return static_cast<IconHandle>(
        Send(Handle(), msg::kLabelSetImage, kImageBitmap, static_cast<LParam>(image)));
}

}  // namespace host
