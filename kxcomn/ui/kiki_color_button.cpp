#include "kxcomn/ui/kiki_color_button.h"

#include "host/ui/aci_match.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"

namespace kxcomn {

CKikiColorButton::~CKikiColorButton() = default;

void CKikiColorButton::SetColor(host::Rgb rgb)
{
    m_rgb = rgb;
    if (Handle().Exists())
        Handle().Invalidate();
}

int CKikiColorButton::ColorIndex() const
{
    return host::NearestColorIndex(m_rgb);
}

// A push button face with the colour inside a black frame, pressed when the button is down.
bool CKikiColorButton::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kDrawItem)
        return false;
    auto* record = reinterpret_cast<host::DrawItemRecord*>(m.lParam);
    if (record == nullptr || record->canvas == nullptr)
        return false;
    host::Canvas& canvas = *record->canvas;
    const bool pressed = (record->state & host::kOwnerDrawSelected) != 0;
    (void)canvas.DrawControlPart(record->rect, host::part::kButton,
                                 host::part::kButtonPush | (pressed ? host::part::kPushed : 0u));
    host::RectPx swatch = record->rect;
    swatch.Inflate(-3, -3);
    if (pressed)
        swatch = {swatch.left + 1, swatch.top + 1, swatch.right + 1, swatch.bottom + 1};
    if (!swatch.IsEmpty()) {
        canvas.FillSolid(swatch, m_rgb);
        canvas.FrameBox(swatch, host::Brush{host::kBrushSolid, {0, 0, 0}});
    }
    if ((record->state & host::kOwnerDrawFocus) != 0) {
        host::RectPx focus = record->rect;
        focus.Inflate(-2, -2);
        canvas.DrawFocusBox(focus);
    }
    result = 1;
    return true;
}

}  // namespace kxcomn
