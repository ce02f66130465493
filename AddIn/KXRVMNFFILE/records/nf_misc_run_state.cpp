// Export-wide values of the penetration to embedded-hardware records.
#include "AddIn/KXRVMNFFILE/records/nf_misc_run_state.h"

#include "AddIn/KXRVMNFFILE/services/nf_queries.h"

namespace kxrvmnf {

// Holds the one set of run values, created on first use. The prepare functions fill it from the
// queries, and the reset assigns start values in place, so references to it stay valid.
NfMiscRunState& MiscRunState()
{
    static NfMiscRunState state;
    return state;
}

void ResetMiscRunState()
{
    MiscRunState() = NfMiscRunState{};
}

void PrepareFloorValues()
{
    NfMiscRunState& state = MiscRunState();
    state.floorLevelOffset = NfQry_FloorOffset();
    const std::wstring floor = NfQry_DrawingFloorName();
    state.drawingFloorCode = floor.empty() ? std::wstring() : NfQry_FloorCode(floor, 2);
}

void PrepareFloorOffset()
{
    MiscRunState().floorLevelOffset = NfQry_FloorOffset();
}

}  // namespace kxrvmnf
