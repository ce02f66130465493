// Glyph-box approximation of text widths.
#include "host/db/entities/text_metrics.h"

#include "host/db/entities/text_codes.h"

#include <cstdint>

namespace host::textmetrics {

bool IsFullWidth(wchar_t c)
{
    const auto u = static_cast<std::uint32_t>(c);
    return (u >= 0x1100 && u <= 0x115F) ||  // hangul jamo
           (u >= 0x2E80 && u <= 0xA4CF) ||  // CJK radicals, kana, CJK ideographs, yi
           (u >= 0xAC00 && u <= 0xD7A3) ||  // hangul syllables
           (u >= 0xF900 && u <= 0xFAFF) ||  // CJK compatibility ideographs
           (u >= 0xFE30 && u <= 0xFE4F) ||  // CJK compatibility forms
           (u >= 0xFF00 && u <= 0xFF60) ||  // fullwidth forms (not the half-width katakana after)
           (u >= 0xFFE0 && u <= 0xFFE6) ||  // fullwidth signs
           (u >= 0x20000 && u <= 0x3FFFD);  // CJK extension planes
}

double ApproxWidth(std::wstring_view text, double height, double widthFactor)
{
    // Special codes ("%%c") stand for one character each, so the shown text is what is measured.
    double halfWidths = 0.0;
    for (wchar_t c : ExpandSpecialCodes(text))
        halfWidths += IsFullWidth(c) ? 2.0 : 1.0;
    return halfWidths * 0.8 * height * widthFactor;
}

}  // namespace host::textmetrics
