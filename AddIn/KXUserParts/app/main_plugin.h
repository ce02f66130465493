// The main plug-in as the user-parts add-in sees it: Tarvo.arx found by module name and its
// settings-file query looked up by name. The add-in includes no header of the main plug-in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kxup {

inline constexpr wchar_t kMainModule[] = L"Tarvo.arx";

// KXAddinGetIniFile's text; nullopt when Tarvo.arx or the export is missing (the load is then
// refused).
std::optional<std::wstring> MainSettingsFile();

// The UI language a LCID text gives: its integer value as _wtoi reads it (0 for "abc"); the
// host's UI language when the text is empty.
int LanguageFromLcid(std::wstring_view lcid);

// Reads LANGUAGE/LCID of the main settings file and chooses the language; for one other than 0
// and 1041 loads the language module beside the add-in, printing the loader's line on the
// command line when it cannot (the built-in texts are used then).
void ChooseLanguage();

}  // namespace kxup
