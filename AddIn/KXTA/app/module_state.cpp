#include "AddIn/KXTA/app/module_state.h"

namespace kxta {

TaModuleState& ModuleState()
{
    static TaModuleState state;
    return state;
}

void ResetModuleState()
{
    TaModuleState& state = ModuleState();
    if (state.languageModule)
        (void)host::UnloadModule(state.languageModule);
    state = TaModuleState{};
}

}  // namespace kxta
