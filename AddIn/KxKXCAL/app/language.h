// The choice of the add-in's resource module at load: key LCID of section LANGUAGE of the main
// settings file (the host's UI language when empty); for a language other than 0 and 1041 the
// language module "<language>/KxKXCAL.dll" beside the add-in, else the add-in's own texts (the
// add-in frame's choice).
#pragma once

#include <string_view>

namespace kxcal {

// Reads LCID from the settings file (none: empty) and loads the language's module; a module that
// cannot be loaded prints "\nERROR:Resource dll load failed.\n path = <path>\n" and the
// add-in's own texts serve.
void ChooseLanguage(std::wstring_view settingsFile);

}  // namespace kxcal
