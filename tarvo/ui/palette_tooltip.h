// The look the suite's palettes give their tooltips: black text on pale pink, the margins widened
// by 25 pixels left and right and 5 top and bottom.
#pragma once

namespace host {
class ToolTip;
}

namespace tarvo::ui {

void StylePaletteToolTip(host::ToolTip& toolTip);

}  // namespace tarvo::ui
