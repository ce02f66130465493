/*
 * Keeps the command's single state object; a reset closes the check dialog before restoring the
 * defaults.
 */
#include "AddIn/KxKXCAL/buildmulti/buildmulti_state.h"

#include "AddIn/KxKXCAL/buildmulti/capacity_check.h"

namespace kxcal {

BuildMultiState& BuildMulti()
{
    static BuildMultiState state;
    return state;
}

void ResetBuildMultiState()
{
    CloseCapacityCheckDialog();
    BuildMulti() = BuildMultiState{};
}

}  // namespace kxcal
