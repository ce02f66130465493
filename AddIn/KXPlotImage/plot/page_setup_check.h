// The page-setup checks of KX_PLOTIMAGE: the current layout's plot settings copied into the
// page-setup copy, and the state that tells whether the dialog may plot with them unchanged.
#pragma once

#include "AddIn/KXPlotImage/plot/plot_image_state.h"

#include "host/db/fwd.h"

namespace kxplot {

// Copies the active layout's page setup into the state (copy, layout, device, media and style
// names) and sets the page-setup state by the checks in order. False when the drawing has no
// active layout (nothing copied).
bool CheckPageSetup(const host::Database& db, PlotImageState& state);

// The message of the state that the dialog shows when its check box 204 is refused; empty for
// the states 0 and 1.
std::wstring PageSetupStateMessage(const PlotImageState& state);

}  // namespace kxplot
