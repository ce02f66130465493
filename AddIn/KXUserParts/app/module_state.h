// The module-wide values of the user-parts add-in, taken at load and kept until unload: the main
// plug-in's settings file and the wizard's choice (the language module is the add-in frame's).
// One set per process; main thread only.
#pragma once

#include <string>

namespace kxup {

struct UpModuleState {
    std::wstring mainSettingsFile;        // KXAddinGetIniFile's text at load
    int electricalEquipment = 0;          // set by the master page's 次へ, read by the point page
};

UpModuleState& ModuleState();

// Frees the language module and the wizard and puts every value back to its state before load (the
// unload and the test fixtures).
void ResetModuleState();

}  // namespace kxup
