// The module-wide values of the user-parts add-in, taken at load and kept until unload: the main
// plug-in's settings file, the language chosen and the language and resource modules. One set
// per process; main thread only.
#pragma once

#include "host/base/modules.h"

#include <string>

namespace kxup {

struct UpModuleState {
    std::wstring mainSettingsFile;        // KXAddinGetIniFile's text at load
    int uiLanguage = 0;                   // chosen at load
    host::ModuleHandle languageModule{};  // the loaded language resource module, or null
    host::ModuleHandle resourceModule{};  // the language module, else the add-in itself
    int electricalEquipment = 0;          // set by the master page's 次へ, read by the point page
};

UpModuleState& ModuleState();

// Frees the language module and the wizard and puts every value back to its state before load (the
// unload and the test fixtures).
void ResetModuleState();

}  // namespace kxup
