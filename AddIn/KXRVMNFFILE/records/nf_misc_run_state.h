// The export-wide values of the penetration, instrument, hanger-piece, support, frame and
// embedded-hardware records: what their prepare steps read once per run (the floor-level offset
// and the drawing's floor code), the support number the support members carry and the count of
// collected embedded plates. Module-wide, main thread only; the run's clean-up and the add-in's
// reset (ResetModuleState) give it back its start values.
#pragma once

#include <string>

namespace kxrvmnf {

struct NfMiscRunState {
    double floorLevelOffset = 0.0;
    std::wstring drawingFloorCode;  // one character, or empty without a frame project
    int supportNumber = 1;
    int embeddedCount = 0;
};

NfMiscRunState& MiscRunState();
void ResetMiscRunState();

// The prepare step of penetrations and embedded hardware: the floor-level offset and the floor
// code (mode 2) of the frame's floor name, or an empty code when the frame has no project.
void PrepareFloorValues();
// The prepare step of instruments and hanger pieces: the floor-level offset only.
void PrepareFloorOffset();

}  // namespace kxrvmnf
