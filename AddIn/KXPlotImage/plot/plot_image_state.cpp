/*
 * Holds the single plot-image state, built on first use and reset in place, so references to it
 * stay valid.
 */
#include "AddIn/KXPlotImage/plot/plot_image_state.h"

namespace kxplot {

PlotImageState& PlotImage()  // main thread only
{
    static PlotImageState state;
    return state;
}

void ResetPlotImageState()
{
    PlotImage() = PlotImageState();
}

bool IsDefaultStyleName(const std::wstring& name)
{
    return name == L"default" || name == L"ﾃﾞﾌｫﾙﾄ" || name == L"デフォルト";
}

}  // namespace kxplot
