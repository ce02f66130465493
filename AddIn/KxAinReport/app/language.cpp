/*
 * Passes the add-in's own texts and the main settings path to the shared language choice; the path
 * must already be in AddInState().
 */
#include "AddIn/KxAinReport/app/language.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/shared/language_texts.h"

namespace kxreport {

void ChooseLanguage()
{
    kxaddin::SelectLanguage(OwnStrings(), AddInState().mainSettingsFile);
}

}  // namespace kxreport
