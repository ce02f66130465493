/*
 * Holds a button's colour in m_rgb, which SetColor changes, ColorIndex turns into the nearest
 * colour index, and OnReflected paints, with the selected and focus states, when a draw request
 * comes back from the parent.
 */
#include "kxcomn/ui/kiki_color_button.h"

#include "kxcomn/ui/color_swatch.h"

#include "host/ui/aci_match.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"

namespace kxcomn {

CKikiColorButton::~CKikiColorButton() = default;

void CKikiColorButton::SetColor(host::Rgb rgb)
{
    m_rgb = rgb;
    // The colour can be set before the window exists; it is then simply kept for the first
    // drawing.
    if (Handle().Exists())
        Handle().Invalidate();
}

int CKikiColorButton::ColorIndex() const
{
    return host::NearestColorIndex(m_rgb);
}

bool CKikiColorButton::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kDrawItem)
        return false;
    auto* record = reinterpret_cast<host::DrawItemRecord*>(m.lParam);
    if (record == nullptr || record->canvas == nullptr)
        return false;
    PaintColorSwatch(*record->canvas, record->rect, m_rgb,
                     (record->state & host::kOwnerDrawSelected) != 0,
                     (record->state & host::kOwnerDrawFocus) != 0);
    result = 1;
    return true;
}

}  // namespace kxcomn
