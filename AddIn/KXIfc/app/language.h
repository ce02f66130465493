// The add-in's language: key "LCID" of section "LANGUAGE" of the main settings file when it is
// set, else the user's language; Japanese (1041) and 0 use the texts built into the module, any
// other language the language module "<id>/KXIfc.dll" beside it.
#pragma once

#include "AddIn/shared/language_module.h"

#include <string_view>

namespace kxifc {

// The language the LCID text asks for: its decimal value when not empty, else userLanguage.
int LanguageFromLcid(std::wstring_view lcidText, int userLanguage);

// Whether the language needs a language module (neither 0 nor 1041): the add-ins' shared test.
using kxaddin::NeedsLanguageModule;

// Reads the LCID of the main settings file in the module state, chooses the language and loads
// its language module; on failure prints "\nERROR:Resource dll load failed.\n path = <path>\n"
// and keeps the module's own texts.
void ChooseLanguage();

}  // namespace kxifc
