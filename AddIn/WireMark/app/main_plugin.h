// The main plug-in as the wire-count add-in sees it: reached through the add-in frame by its
// exports, by name; the add-in includes no header of the main plug-in.
#pragma once

namespace wiremark {

// Chooses the UI language from the main plug-in's settings file (KXAddinGetIniFile, key
// LANGUAGE/LCID; else the host's UI language). For a language other than 0 and 1041 the language
// module beside the add-in is loaded; when it cannot be, "\nERROR:Resource dll load
// failed.\n path = ...\n" is printed and the add-in's own texts serve.
void BindMainPlugin();

}  // namespace wiremark
