/*
 * Forwards the settings path and the add-in's own texts to the frame's language selection.
 */
#include "AddIn/KxKXCAL/app/language.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/shared/language_texts.h"

#include <string>

namespace kxcal {

void ChooseLanguage(std::wstring_view settingsFile)
{
    kxaddin::SelectLanguage(OwnStrings(), std::wstring(settingsFile));
}

}  // namespace kxcal
