// The choice of the add-in's language at load: key LCID of section LANGUAGE of the main settings
// file, else the user-interface language. Japanese (1041) and 0 use the add-in's own texts; any
// other language loads "<folder>/<id>/KxAinReport.dll" beside the module, and a missing one is
// reported on the command line with its path while the add-in keeps its own texts.
#pragma once

#include <string>

namespace kxreport {

// The language id the LCID text names: its decimal value, else (empty) the user-interface
// language, 0 meaning Japanese.
int LanguageIdFrom(const std::wstring& lcidText);

// Chooses the language and loads its module into the add-in-wide state.
void ChooseLanguage();

}  // namespace kxreport
