// The "Static" class: text aligned by style, or an image id it remembers.
#include "host/ui/label.h"

#include "host/ui/controls.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"

#include <utility>

namespace host {

namespace {

struct LabelState {
    int bitmap = 0;
    int icon = 0;

    void Paint(WindowHandle w, Canvas& canvas)
    {
        RectPx r = w.ClientRect();
        const Rgb ownText = w.IsEnabled() ? classic_color::kWindowText : classic_color::kGrayText;
        if (const auto brush =
                detail::AskParentForColors(w, msg::kControlColorStatic, canvas, ownText))
            canvas.FillBox(r, *brush);
        if ((w.Style() & style::kLabelSunken) != 0)
            canvas.DrawEdgeFrame(r, edge::kSunkenOuter, edge::kRect | edge::kAdjust);
        const unsigned type = w.Style() & style::kLabelTypeMask;
        if (type == style::kLabelOwnerDraw) {
            DrawItemRecord record;
            record.controlType = kOwnerDrawStatic;
            record.canvas = &canvas;
            record.rect = w.ClientRect();
            detail::AskParentToDraw(w, record);
            return;
        }
        if (type == style::kLabelIcon || type == style::kLabelBitmap) {
            canvas.FrameBox(r, SolidBrush(classic_color::kShadow));  // images are drawn by id only
            return;
        }
        unsigned flags = text_flag::kWordBreak;
        if (type == style::kLabelCenter)
            flags |= text_flag::kCenter;
        else if (type == style::kLabelRight)
            flags |= text_flag::kRight;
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
                return std::exchange(wParam == kImageIcon ? icon : bitmap,
                                     static_cast<int>(lParam));
            case msg::kLabelGetImage:
                return wParam == kImageIcon ? icon : bitmap;
            case msg::kPaint:
                if (Canvas* canvas = detail::PaintTarget(wParam))
                    Paint(w, *canvas);
                w.Validate();
                return 0;
            default:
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

int Label::Bitmap() const
{
    return static_cast<int>(Send(Handle(), msg::kLabelGetImage, kImageBitmap));
}

int Label::SetBitmap(int bitmapId)
{
    return static_cast<int>(Send(Handle(), msg::kLabelSetImage, kImageBitmap, bitmapId));
}

}  // namespace host
