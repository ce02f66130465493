// Glyph-box approximation of text widths.
#include "host/db/entities/text_metrics.h"

#include "host/db/entities/text_codes.h"

#include <algorithm>
#include <cstdint>

namespace host::textmetrics {
namespace {

constexpr double kHalfWidth = 0.8;

// Sorted by character, one entry each.
std::vector<std::pair<wchar_t, double>>& GlyphTable()
{
    static std::vector<std::pair<wchar_t, double>> table;
    return table;
}

}  // namespace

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
    double widths = 0.0;
    if (GlyphTable().empty()) {
        for (wchar_t c : ExpandSpecialCodes(text))
            widths += IsFullWidth(c) ? 2.0 * kHalfWidth : kHalfWidth;
    } else {
        for (wchar_t c : ExpandSpecialCodes(text))
            widths += GlyphWidth(c);
    }
    return widths * height * widthFactor;
}

void SetGlyphWidths(std::vector<std::pair<wchar_t, double>> widths)
{
    std::stable_sort(widths.begin(), widths.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The last entry given for a character wins.
    std::vector<std::pair<wchar_t, double>> table;
    for (const auto& entry : widths) {
        if (!table.empty() && table.back().first == entry.first)
            table.back() = entry;
        else
            table.push_back(entry);
    }
    GlyphTable() = std::move(table);
}

double GlyphWidth(wchar_t c)
{
    const auto& table = GlyphTable();
    const auto it = std::lower_bound(table.begin(), table.end(), c,
                                     [](const auto& entry, wchar_t key) { return entry.first < key; });
    if (it != table.end() && it->first == c)
        return it->second;
    return IsFullWidth(c) ? 2.0 * kHalfWidth : kHalfWidth;
}

}  // namespace host::textmetrics
