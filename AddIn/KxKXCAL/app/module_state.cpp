#include "AddIn/KxKXCAL/app/module_state.h"

namespace kxcal {

CalModuleState& ModuleState()
{
    static CalModuleState state;
    return state;
}

void ResetModuleState()
{
    CalModuleState& state = ModuleState();
    if (state.languageModule)
        (void)host::UnloadModule(state.languageModule);
    state = CalModuleState{};
}

}  // namespace kxcal
