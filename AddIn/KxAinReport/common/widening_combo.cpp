/*
 * Measures each entry in the combo's own font as the list opens and sets the dropped width from
 * the widest, so entries added since the last opening are counted.
 */
#include "AddIn/KxAinReport/common/widening_combo.h"

#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"
#include "host/ui/screen_metrics.h"

#include <algorithm>
#include <vector>

namespace kxreport {

// Entries of 40 and 90 with a scroll bar of 17 and a zero of 6 give 107 + 6 + 3 = 116; an empty
// list gives 9.
int WidenedListWidth(std::span<const int> entryWidthsPx, int scrollBarWidthPx, int zeroWidthPx)
{
    int widest = 0;
    for (int width : entryWidthsPx)
        widest = std::max(widest, width + scrollBarWidthPx);
    return widest + zeroWidthPx + 3;
}

CExComboBox::~CExComboBox() = default;

int CExComboBox::OnDropDown()
{
    host::FontHandle handle = host::WindowFont(Handle());
    // Without a font of its own the control is measured with the default GUI font.
    if (handle == host::kNoFont)
        handle = host::DefaultGuiFont();
    host::Font font;
    if (const host::FontSpec* spec = host::FontObjectSpec(handle))
        font.spec = *spec;
    std::vector<int> widths;
    for (int i = 0; i < Count(); ++i)
        widths.push_back(host::MeasureTextWidth(font, ItemText(i)));
    return SetDroppedWidth(WidenedListWidth(
        widths, host::SystemMetric(host::metric::kVerticalScrollBarWidth),
        host::MeasureTextWidth(font, L"0")));
}

}  // namespace kxreport
