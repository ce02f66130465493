// The add-in-wide values every command of the plot add-in reads: kept from load to unload, one
// set per process, shared by all open drawings. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace kxplot {

struct PlotAddInState {
    bool mainPlugInBound = false;         // Tarvo.arx was loaded and answered at load
    std::wstring mainSettingsFile;        // a copy of KXAddinGetIniFile's text
    std::int16_t keptBackgroundPlot = 0;  // written by KX_OUTPUTIMAGE, read by KX_BGPLOT
    std::int16_t keptFileDialog = 0;      // written by KX_FILEDIA0, read by KX_FILEDIA1
};

PlotAddInState& AddInState();

// Puts every process-wide value of the add-in back to its state before load (for the test
// fixtures and the unload): the values above, the legend state, the wiring records, the pick-up
// state and the wiring pick-up tables.
void ResetProcessState();

}  // namespace kxplot
