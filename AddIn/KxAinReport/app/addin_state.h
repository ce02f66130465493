// The add-in-wide values every command of the take-off add-in reads: kept from load to unload, one
// set per process, shared by all open drawings. Main thread only.
#pragma once

#include "host/base/modules.h"

#include <string>

namespace kxreport {

struct ReportAddInState {
    std::wstring mainSettingsFile;     // a copy of KXAddinGetIniFile's text
    // The main plug-in's pipe B-size option (IsAnnoInfoPipeSiDraw) as the take-off command takes
    // it at each run; off until the first run after load.
    bool pipeBSize = false;
};

ReportAddInState& AddInState();

// The module every text and dialog of the add-in comes from: the language module when one was
// loaded, else the add-in's own.
host::ModuleHandle ResourceModule();

// Puts every process-wide value of the add-in back to its state before load (for the test
// fixtures and the unload): frees the language module and forgets the area state and the take-off's work record.
void ResetProcessState();

}  // namespace kxreport
