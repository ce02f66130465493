#include "tarvo/ui/palette_tooltip.h"

#include "host/ui/tool_tip.h"

namespace tarvo::ui {

void StylePaletteToolTip(host::ToolTip& toolTip)
{
    toolTip.SetBackColor(host::Rgb{255, 240, 245});
    toolTip.SetTextColor(host::Rgb{0, 0, 0});
    host::RectPx margin = toolTip.Margin();
    margin.left += 25;
    margin.right += 25;
    margin.top += 5;
    margin.bottom += 5;
    toolTip.SetMargin(margin);
}

}  // namespace tarvo::ui
