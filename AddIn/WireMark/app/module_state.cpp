#include "AddIn/WireMark/app/module_state.h"

#include "AddIn/WireMark/symbols/symbol_button.h"
#include "AddIn/WireMark/symbols/symbol_picker.h"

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
    // The symbol pictures the picker and the palettes keep between openings.
    ResetSymbolPicker();
    ResetPaletteSymbolImages();
}

}  // namespace wiremark
