// The main plug-in as the wire-count add-in sees it: Tarvo.arx found by module name and its
// settings-file export looked up by name; the add-in includes no header of the main plug-in.
#pragma once

#include <string>
#include <string_view>

namespace wiremark {

inline constexpr wchar_t kMainModule[] = L"Tarvo.arx";

// Keeps the main plug-in's settings file (KXAddinGetIniFile) and chooses the UI language from its
// key LANGUAGE/LCID (else the host's UI language); for a language other than 0 and 1041 loads the
// language module beside the add-in, printing "\nERROR:Resource dll load failed.\n path = ...\n"
// when it cannot, and keeps the add-in's own texts then.
void BindMainPlugin();

// The UI language a LCID text gives: its leading decimal digits; the host's language when empty.
int LanguageFromLcid(std::wstring_view lcid);

}  // namespace wiremark
