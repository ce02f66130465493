#include "AddIn/KXUserParts/app/module_state.h"

#include "AddIn/KXUserParts/wizard/active_wizard.h"
#include "AddIn/KXUserParts/wizard/attribute_palette.h"
#include "AddIn/KXUserParts/wizard/wizard_window.h"
#include "AddIn/shared/language_texts.h"

namespace kxup {

UpModuleState& ModuleState()
{
    static UpModuleState state;
    return state;
}

void ResetModuleState()
{
    kxaddin::FreeLanguage();
    ModuleState() = UpModuleState{};
    DestroyWizardWindow();
    DestroyAttributePalette();
    DestroyWizard();
}

}  // namespace kxup
