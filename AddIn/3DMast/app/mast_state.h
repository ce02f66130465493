// The tower plug-in's placement values: the placement window (none until the first confirmed
// settings dialog), whether a placement drag runs, the outline's base corner during it and the
// drawing's project.
// Main thread only.
#pragma once

#include <memory>
#include <string>

namespace host {
class Window;
}

namespace mast {

struct PlacementState {
    std::unique_ptr<host::Window> plotDlg;
    // A placement window whose drag ended it: its window is gone, the object goes once the drag
    // that sent the ending has returned.
    std::unique_ptr<host::Window> retiredDlg;
    int dragRunning = 0;
    int baseCorner = 0;  // 0 to 3
    std::wstring projectName;  // of the drawing, read when the placement window opens
};

PlacementState& Placement();
// Drops the placement window and clears the values: at unload and for test fixtures.
void ResetPlacement();

}  // namespace mast
