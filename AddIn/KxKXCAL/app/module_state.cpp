/*
 * Keeps one state object, built on first use, and resets it by assigning fresh defaults.
 */
#include "AddIn/KxKXCAL/app/module_state.h"

#include "AddIn/shared/language_texts.h"

namespace kxcal {

CalModuleState& ModuleState()
{
    static CalModuleState state;
    return state;
}

void ResetModuleState()
{
    kxaddin::FreeLanguage();
    ModuleState() = CalModuleState{};
}

}  // namespace kxcal
