// The add-in's one wizard: made by "KX_USERPARTS", replaced by the next, gone at unload. The
// continuation commands act on it and do nothing while there is none. Main thread only.
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"

namespace kxup {

// The wizard; null while none has been made.
UserPartsWizardState* ActiveWizard();
// A new wizard in place of the old one (job kind 1, all fields empty).
UserPartsWizardState& CreateWizard();
void DestroyWizard();

}  // namespace kxup
