// The main plug-in as the user-parts add-in sees it: reached through the add-in frame by its
// exports, by name. The add-in includes no header of the main plug-in.
#pragma once

#include <optional>
#include <string>

namespace kxup {

// KXAddinGetIniFile's text; nullopt when Tarvo.arx or the export is missing (the load is then
// refused).
std::optional<std::wstring> MainSettingsFile();

// Chooses the language from LANGUAGE/LCID of the main settings file (an empty key: the host's UI
// language; not a number: 0); for one other than 0 and 1041 loads the language module beside the
// add-in, printing the loader's line on the command line when it cannot (the built-in texts are
// used then).
void ChooseLanguage();

}  // namespace kxup
