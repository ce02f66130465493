/*
 * Resets the state by assigning a fresh one, so newly added fields are cleared too.
 */
#include "AddIn/KXUserParts/wizard/wizard_state.h"

namespace kxup {

void ClearPartData(UserPartsWizardState& state)
{
    const int job = state.jobKind;
    state = UserPartsWizardState{};
    state.jobKind = job;
}

}  // namespace kxup
