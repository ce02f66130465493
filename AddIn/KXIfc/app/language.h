// The add-in's language: key "LCID" of section "LANGUAGE" of the main settings file when it is
// set, else the user's language; Japanese (1041) and 0 use the texts built into the module, any
// other language the language module "<id>/KXIfc.dll" beside it (the add-in frame's choice).
#pragma once

namespace kxifc {

// Chooses the language from the main settings file in the module state and loads its language
// module; on failure prints "\nERROR:Resource dll load failed.\n path = <path>\n" and keeps the
// module's own texts.
void ChooseLanguage();

}  // namespace kxifc
