/*
 * Gives a palette's tooltip window its colours and margins, then registers one tip for each listed
 * control found on the palette. The tooltip window must exist before tips are added.
 */
#include "tarvo/ui/palette_tooltip.h"

#include "host/ui/dialog.h"
#include "host/ui/tool_tip.h"

namespace tarvo::ui {

void StylePaletteToolTip(host::ToolTip& toolTip)
{
    toolTip.SetBackColor(host::Rgb{255, 240, 245});
    toolTip.SetTextColor(host::Rgb{0, 0, 0});
    host::RectPx margin = toolTip.Margin();
    // The widening is added to the current margins, so styling the same tooltip twice would widen
    // it by 50 at the sides.
    margin.left += 25;
    margin.right += 25;
    margin.top += 5;
    margin.bottom += 5;
    toolTip.SetMargin(margin);
}

void AddPaletteTips(host::ToolTip& toolTip, const host::Dialog& palette,
                    std::span<const PaletteTip> tips)
{
    if (!toolTip.Handle().Exists())
        return;
    StylePaletteToolTip(toolTip);
    // An id without a control on the palette is skipped, so one list of tips can serve palettes
    // that lack some controls.
    for (const PaletteTip& tip : tips)
        if (const host::WindowHandle control = palette.Item(tip.controlId); !control.IsNull())
            (void)toolTip.AddTool({host::kToolIdIsWindow, control, control.Value(),
                                   control.ClientRect(), tip.text});
}

}  // namespace tarvo::ui
