// The module-wide values of the wire-count add-in, taken at load and kept until unload: the main
// plug-in's settings file and the language and resource modules. One set per process; main
// thread only. Resetting also drops the symbol pictures kept between openings.
#pragma once

#include "host/base/modules.h"

#include <string>

namespace wiremark {

struct WireMarkModuleState {
    std::wstring mainSettingsFile;        // KXAddinGetIniFile's text at load; empty without it
    int uiLanguage = 0;                   // chosen at load
    host::ModuleHandle languageModule{};  // loaded language resource module, or null
    host::ModuleHandle resourceModule{};  // the language module, else the add-in itself
};

WireMarkModuleState& ModuleState();

// Frees the language module and puts every value back to its state before load (the unload and
// the test fixtures).
void ResetModuleState();

}  // namespace wiremark
