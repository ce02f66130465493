// Approximate text sizes for extents and layout, without fonts: every half-width character is
// 0.8 times the height wide (times the width factor), a full-width (CJK) character twice that,
// unless the glyph width table gives the character a width of its own.
#pragma once

#include "host/export.h"

#include <string_view>
#include <utility>
#include <vector>

namespace host::textmetrics {

// East Asian wide and fullwidth characters (kanji, kana, hangul, fullwidth forms). Half-width
// katakana and ASCII are not.
HOST_API bool IsFullWidth(wchar_t c);
// The width of one line of text as shown (special codes such as "%%c" count as the one character
// they stand for); 0 for an empty one.
HOST_API double ApproxWidth(std::wstring_view text, double height, double widthFactor);

// The glyph width table, as a font's metrics would give it: each listed character's width in
// multiples of the height (before the width factor); characters not listed keep the rule above.
// An empty list restores the rule for all. Lets a drawing (or a test) have digits of unequal
// width. Main thread only.
HOST_API void SetGlyphWidths(std::vector<std::pair<wchar_t, double>> widths);
// The width of one character in multiples of the height.
HOST_API double GlyphWidth(wchar_t c);

}  // namespace host::textmetrics
