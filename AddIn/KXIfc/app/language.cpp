/*
 * Passes the add-in's own texts and the settings file name to the shared language selection;
 * iniFile must be filled before the call.
 */
#include "AddIn/KXIfc/app/language.h"

#include "AddIn/KXIfc/app/module_state.h"
#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/shared/language_texts.h"

namespace kxifc {

void ChooseLanguage()
{
    kxaddin::SelectLanguage(OwnStrings(), ModuleState().iniFile);
}

}  // namespace kxifc
