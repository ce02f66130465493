#include "AddIn/KXUserParts/app/module_state.h"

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
}

}  // namespace kxup
