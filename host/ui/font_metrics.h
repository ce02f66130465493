// Font metrics and text widths in pixels, from the same fonts and settings the canvas renders with,
// so what a caller measures is what gets drawn. Results depend only on the installed font files.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"
#include "host/ui/painting.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// The font family a face name is drawn with: the families installed with the host (DejaVu Sans,
// Serif and Sans Mono; Noto Sans, Serif and Sans Mono CJK JP) stay themselves, matched ignoring
// ASCII case; every other name, empty and the Japanese system faces included, is Noto Sans CJK JP.
HOST_API std::wstring ResolveFontFamily(const std::wstring& faceName);

struct FontMetricsPx {
    int emPx = 0;                // the character height the glyphs are scaled to
    int ascentPx = 0;            // baseline to the top of the cell
    int descentPx = 0;           // baseline to the bottom of the cell
    int heightPx = 0;            // ascent + descent: one line of text
    int internalLeadingPx = 0;   // heightPx - emPx
    int averageCharWidthPx = 0;  // the advance of "x"
    int maxCharWidthPx = 0;
};

HOST_API FontMetricsPx MeasureFont(const Font& font);

// The advance width of one line of text; line breaks are not interpreted.
HOST_API int MeasureTextWidth(const Font& font, std::wstring_view text);

// The advance of each character (one entry per wchar_t); they add up to MeasureTextWidth.
HOST_API std::vector<int> MeasureCharAdvances(const Font& font, std::wstring_view text);

}  // namespace host
