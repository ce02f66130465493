#include "AddIn/KXIsoPipe/app/iso_state.h"

#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"

namespace kxisopipe {

IsoState& Iso()
{
    static IsoState state;
    return state;
}

void ResetIsoState()
{
    IsoState& state = Iso();
    if (state.palette && !state.palette->Handle().IsNull())
        (void)state.palette->Handle().Destroy();
    state.palette.reset();
    state.dragRunning = false;
}

}  // namespace kxisopipe
