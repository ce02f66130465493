// The stage plug-in's placement values: the placement window (none until a confirmed stage
// dialog shows it), whether a placement drag runs, and which corner of the stage's outline sits
// at the cursor. Main thread only.
#pragma once

#include <memory>

namespace host {
class Window;
}

namespace deck {

struct StagePlacementState {
    std::unique_ptr<host::Window> plotDlg;
    // A placement window whose drag ended it: its window is gone, the object goes once the drag
    // that sent the ending has returned.
    std::unique_ptr<host::Window> retiredDlg;
    int dragRunning = 0;
    int baseCorner = 0;  // 0 lower left, 1 upper left, 2 upper right, 3 lower right
};

StagePlacementState& StagePlacement();
// Drops the placement window and clears the values: at unload and for test fixtures.
void ResetStagePlacement();

}  // namespace deck
