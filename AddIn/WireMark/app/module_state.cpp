#include "AddIn/WireMark/app/module_state.h"

namespace wiremark {

WireMarkModuleState& ModuleState()
{
    static WireMarkModuleState state;
    return state;
}

void ResetModuleState()
{
    WireMarkModuleState& state = ModuleState();
    if (state.languageModule)
        (void)host::UnloadModule(state.languageModule);
    state = WireMarkModuleState{};
}

}  // namespace wiremark
