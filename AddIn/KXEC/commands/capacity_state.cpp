/*
 * Holds the one dialog state of the module, created on first use and shared by reference.
 */
#include "AddIn/KXEC/commands/capacity_state.h"

namespace kxec {

CapacityDialogState& CapacityState()
{
    static CapacityDialogState state;
    return state;
}

}  // namespace kxec
