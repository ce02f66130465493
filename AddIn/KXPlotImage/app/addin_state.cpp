/*
 * Holds the one set of add-in values and resets all process-wide state by closing the windows
 * first and then giving each state object or table its fresh value.
 */
#include "AddIn/KXPlotImage/app/addin_state.h"

#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/pickup/left_out_parts.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/plot/plot_image_state.h"
#include "AddIn/KXPlotImage/ui/legend_check_dialog.h"
#include "AddIn/KXPlotImage/ui/legend_settings_window.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_items.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_rows.h"
#include "AddIn/KXPlotImage/wiring/wiring_circuits.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

namespace kxplot {

PlotAddInState& AddInState()  // main thread only
{
    static PlotAddInState state;
    return state;
}

void ResetProcessState()
{
    // Both windows go first, so neither is still open while the state is replaced below.
    DestroyLegendCheckDialog();
    DestroyLegendSettingsWindow();
    // Assigning a fresh value keeps the object itself, so references got earlier from AddInState
    // stay valid.
    AddInState() = PlotAddInState();
    LegendState() = WireLegendState();
    WiringRecords() = WiringRecordLists();
    Pickup() = PickupState();
    WirePickup() = WirePickupState();
    ClearWiringRows();
    WiringCircuits().clear();
    ResetPlotImageState();
    LeftOutParts().clear();
}

}  // namespace kxplot
