/*
 * Finds the main settings file and selects the language of the add-in's own texts from it.
 */
#include "AddIn/WireMark/app/main_plugin.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/shared/language_texts.h"
#include "AddIn/shared/main_plugin_binder.h"

#include <string>

namespace wiremark {

void BindMainPlugin()
{
    std::wstring settingsFile;
    (void)kxaddin::MainIniFile(settingsFile);
    kxaddin::SelectLanguage(OwnStrings(), settingsFile);
}

}  // namespace wiremark
