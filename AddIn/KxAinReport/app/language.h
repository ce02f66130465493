// The choice of the add-in's language at load: key LCID of section LANGUAGE of the main settings
// file, else the user-interface language. Japanese (1041) and 0 use the add-in's own texts; any
// other language loads "<folder>/<id>/KxAinReport.dll" beside the module, and a missing one is
// reported on the command line with its path while the add-in keeps its own texts (the add-in
// frame's choice).
#pragma once

namespace kxreport {

// Chooses the language from the main settings file in the add-in-wide state and loads its module.
void ChooseLanguage();

}  // namespace kxreport
