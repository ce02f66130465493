// Where DrawTextAt and DrawTextIn put their text: line breaking, alignment, ellipsis and "&" marks,
// worked out once when the call is recorded so the recording says exactly what is drawn where.
#pragma once

#include "host/ui/draw_op.h"
#include "host/ui/painting.h"

#include <string_view>
#include <vector>

namespace host::detail {

struct TextLayout {
    std::vector<TextRun> runs;
    int heightPx = 0;    // all lines
    int widthPx = 0;     // the widest line
    int returnedPx = 0;  // what DrawTextIn returns
};

// One line placed by text_align:: flags around at.
TextLayout LayoutTextAt(const Font& font, PointPx at, unsigned align, std::wstring_view text);

// Text laid out in rect by text_flag:: flags (kCalcRect is the caller's business).
TextLayout LayoutTextIn(const Font& font, const RectPx& rect, std::wstring_view text,
                        unsigned flags);

}  // namespace host::detail
