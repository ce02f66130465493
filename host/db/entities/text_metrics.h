// Approximate text sizes for extents and layout, without fonts: every half-width character is
// 0.8 times the height wide (times the width factor), a full-width (CJK) character twice that.
#pragma once

#include "host/export.h"

#include <string_view>

namespace host::textmetrics {

// East Asian wide and fullwidth characters (kanji, kana, hangul, fullwidth forms). Half-width
// katakana and ASCII are not.
HOST_API bool IsFullWidth(wchar_t c);
// The width of one line of text as shown (special codes such as "%%c" count as the one character
// they stand for); 0 for an empty one.
HOST_API double ApproxWidth(std::wstring_view text, double height, double widthFactor);

}  // namespace host::textmetrics
