/*
 * Keeps the add-in's single state object, built on first use and replaced by defaults on reset.
 */
#include "AddIn/KXTA/app/module_state.h"

#include "AddIn/shared/language_texts.h"

namespace kxta {

TaModuleState& ModuleState()
{
    static TaModuleState state;
    return state;
}

void ResetModuleState()
{
    kxaddin::FreeLanguage();
    ModuleState() = TaModuleState{};
}

}  // namespace kxta
