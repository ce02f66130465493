// The rack engine's fitting state.
#include "tarvo/rack/rack_fitting_state.h"

#include "tarvo/rack/rack_hand_over.h"
#include "tarvo/rack/rack_piece_kinds.h"
#include "tarvo/rack/rack_route_entry.h"
#include "tarvo/rack/rack_slope_state.h"
#include "tarvo/rack/rack_view_table.h"

namespace tarvo::rack {

// Keeps the one engine state in a function-local static, built on first call, so the header's
// inline references bind to a live object whatever the initialisation order.
RackEngineState& RackState()
{
    static RackEngineState state;  // main thread only
    return state;
}

CCRackView* RackPalette = nullptr;
RackJointPreviewBuilder RackJointPreview = nullptr;

void ResetRackFittingState()
{
    // Assigns into the existing object, so the references into it stay valid.
    RackState() = RackEngineState{};
    RackPalette = nullptr;
    RackJointPreview = nullptr;
    RackRouteEntry = nullptr;
    SectionEditFlag = 0;
    ResetRackSlopeState();
    ResetRackViewTable();
    ResetRackHandOver();
}

}  // namespace tarvo::rack
