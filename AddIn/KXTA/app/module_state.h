// The module-wide values of the interference add-in, taken at load and kept until unload: the
// main plug-in's handle and settings file, the decimals of
// the sleeve tag texts and the document the command frame locked. One set per process; main
// thread only.
#pragma once

#include "host/base/modules.h"

#include <string>

namespace kxta {

struct TaModuleState {
    host::ModuleHandle mainPlugIn{};   // Tarvo.arx as found at load; null when not loaded
    std::wstring mainSettingsFile;     // KXAddinGetIniFile's text at load; empty without it
    int realDecimals = 0;              // decimals of the sleeve tag texts
};

TaModuleState& ModuleState();

// Frees the language module and puts every value back to its state before load (the unload and
// the test fixtures).
void ResetModuleState();

}  // namespace kxta
