/*
 * Holds the one pick-up state and empties its per-output records.
 */
#include "AddIn/KXPlotImage/pickup/pickup_records.h"

namespace kxplot {

PickupState& Pickup()  // main thread only
{
    static PickupState state;
    return state;
}

void ClearPickupRecords()
{
    // Systems and the end-cell index refer to segments by number, so they must be emptied together
    // with the segments.
    PickupState& state = Pickup();
    state.items.clear();
    state.segments.clear();
    state.pits.clear();
    state.equipmentOrigins.clear();
    state.systems.clear();
    state.systemParents.clear();
    state.outputOrder.clear();
    state.imageItemRows.clear();
    state.segmentEnds.clear();
    state.systemLimitHit = false;
    state.routeRowsWritten = false;
    state.openListText.clear();
}

}  // namespace kxplot
