#include "AddIn/KXPlotImage/legend/legend_state.h"

namespace kxplot {

WireLegendState& LegendState()  // main thread only
{
    static WireLegendState state;
    return state;
}

}  // namespace kxplot
