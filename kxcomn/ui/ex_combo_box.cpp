#include "kxcomn/ui/ex_combo_box.h"

#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"
#include "host/ui/screen_metrics.h"

#include <algorithm>
#include <vector>

namespace kxcomn {

int WidenedListWidth(std::span<const int> entryWidthsPx, int scrollBarWidthPx, int zeroWidthPx)
{
    int widest = 0;
    for (int width : entryWidthsPx)
        widest = std::max(widest, width + scrollBarWidthPx);
    return widest + zeroWidthPx + 3;
}

int FitDroppedWidthToEntries(host::ComboBox& combo)
{
    host::FontHandle handle = host::WindowFont(combo.Handle());
    if (handle == host::kNoFont)
        handle = host::DefaultGuiFont();
    host::Font font;
    if (const host::FontSpec* spec = host::FontObjectSpec(handle))
        font.spec = *spec;
    std::vector<int> widths;
    for (int i = 0; i < combo.Count(); ++i)
        widths.push_back(host::MeasureTextWidth(font, combo.ItemText(i)));
    return combo.SetDroppedWidth(
        WidenedListWidth(widths, host::SystemMetric(host::metric::kVerticalScrollBarWidth),
                         host::MeasureTextWidth(font, L"0")));
}

}  // namespace kxcomn

CExComboBox::~CExComboBox() = default;
