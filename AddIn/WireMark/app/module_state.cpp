#include "AddIn/WireMark/app/module_state.h"

#include "AddIn/WireMark/symbols/symbol_button.h"
#include "AddIn/WireMark/symbols/symbol_picker.h"
#include "AddIn/shared/language_texts.h"

namespace wiremark {

void ResetModuleState()
{
    kxaddin::FreeLanguage();
    // The symbol pictures the picker and the palettes keep between openings.
    ResetSymbolPicker();
    ResetPaletteSymbolImages();
}

}  // namespace wiremark
