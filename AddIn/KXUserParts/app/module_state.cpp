#include "AddIn/KXUserParts/app/module_state.h"

#include "AddIn/KXUserParts/wizard/active_wizard.h"
#include "AddIn/KXUserParts/wizard/attribute_palette.h"
#include "AddIn/KXUserParts/wizard/wizard_window.h"

namespace kxup {

UpModuleState& ModuleState()
{
    static UpModuleState state;
    return state;
}

void ResetModuleState()
{
    UpModuleState& state = ModuleState();
    if (state.languageModule)
        (void)host::UnloadModule(state.languageModule);
    state = UpModuleState{};
    DestroyWizardWindow();
    DestroyAttributePalette();
    DestroyWizard();
}

}  // namespace kxup
