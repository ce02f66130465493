// The look the suite's palettes give their tooltips: black text on pale pink, the margins widened
// by 25 pixels left and right and 5 top and bottom; and a palette's tips added in that look.
#pragma once

#include <span>

namespace host {
class Dialog;
class ToolTip;
}  // namespace host

namespace tarvo::ui {

void StylePaletteToolTip(host::ToolTip& toolTip);

// One control's tip: the text shown over the control of that id.
struct PaletteTip {
    int controlId;
    const wchar_t* text;
};

// Styles toolTip as above and adds a tip for each control of the palette that exists; nothing
// when the tooltip window was not made.
void AddPaletteTips(host::ToolTip& toolTip, const host::Dialog& palette,
                    std::span<const PaletteTip> tips);

}  // namespace tarvo::ui
