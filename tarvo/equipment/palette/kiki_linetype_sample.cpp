// Linetype samples of the palette's linetype combo.
#include "tarvo/equipment/palette/kiki_linetype_sample.h"

#include "tarvo/common/routines/line_types.h"

#include "host/ui/canvas.h"

void DrawLinetypeSample(const host::RectPx& rect, host::Canvas& canvas,
                        std::wstring_view definition)
{
    const host::Rgb white{255, 255, 255};
    const host::Rgb oldBack = canvas.SetBackRgb(white);
    const host::Pen oldPen = canvas.Use(host::Pen{host::kPenSolid, 1, white});
    const host::Brush oldBrush = canvas.Use(host::SolidBrush(white));
    canvas.FillSolid(rect, white);
    if (!definition.empty()) {
        (void)canvas.Use(host::Pen{host::kPenSolid, 1, {0, 0, 0}});
        const int x = rect.left + 3;
        const int end = rect.right - 3;
        const int y = rect.bottom / 2;
        const std::vector<std::wstring> elements = SplitDashPattern(definition);
        if (tarvo::DrawDashRun(canvas, elements, x, end, y))
            canvas.DrawLine({x, y}, {end, y});
    }
    canvas.Use(oldBrush);
    canvas.Use(oldPen);
    canvas.SetBackRgb(oldBack);
}
