// The main plug-in as the interference add-in sees it: Tarvo.arx found by module name, its
// exports looked up by name at every use. The function types are written here as the add-in
// interface declares them; the add-in includes no header of the main plug-in.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace kxta {

inline constexpr wchar_t kMainModule[] = L"Tarvo.arx";

// Finds Tarvo.arx, keeps its settings file (KXAddinGetIniFile) and chooses the UI language from
// its key LANGUAGE/LCID (else the host's UI language); for a language other than 0 and 1041
// loads the language module beside the add-in, printing the loader's line when it cannot.
void KxTa_BindMainPlugin();
// Sends the two menu records to KXAddinAddMenu; nothing when the export is missing.
void KxTa_AddMenus();

// The decimals a text gives KxSetRealAccuracy: false for an empty text (keep), else true with
// leading decimal digits (0 when none).
bool DecimalsFromText(std::wstring_view text, int& decimals);
// KxSetRealAccuracy's work: the decimals of the sleeve tag texts from the text.
void SetRealAccuracy(std::wstring_view text);

// KXAddinCustomObj_DBXCheck, looked up on every call, exists and answers 0.
bool KxTa_HasCustomObjects();
// With custom objects present, KXAddinCustomObj_Check answers 0 for the object; kind and
// material are its outputs (untouched otherwise).
bool KxTa_CheckCustomObject(host::ObjectId id, int& kind, int& material);
// The text contains both "(" and ")".
bool KxTa_HasParenPair(std::wstring_view text);

}  // namespace kxta
