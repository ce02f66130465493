// The tower plug-in's placement values: the placement window (none until the first confirmed
// settings dialog), whether a placement drag runs and the outline's base corner during it.
// Main thread only.
#pragma once

#include <memory>

namespace host {
class Window;
}

namespace mast {

struct PlacementState {
    std::unique_ptr<host::Window> plotDlg;
    int dragRunning = 0;
    int baseCorner = 0;  // 0 to 3
};

PlacementState& Placement();
// Drops the placement window and clears the values: at unload and for test fixtures.
void ResetPlacement();

}  // namespace mast
