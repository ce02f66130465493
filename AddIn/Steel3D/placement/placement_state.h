// The placement values of a steel plug-in: the placement window (none until the first confirmed
// settings dialog), whether a placement drag runs, the outline's base corner during it and the
// drawing's project; and the two steps every steel plug-in's placement takes: showing the window
// after its settings dialog and running the drag. One copy per plug-in (the unit is compiled into
// each); main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace host {
class Window;
}

namespace steel3d {

struct PlacementState {
    std::unique_ptr<host::Window> plotDlg;
    // A placement window whose drag ended it: its window is gone, the object goes once the drag
    // that sent the ending has returned.
    std::unique_ptr<host::Window> retiredDlg;
    int dragRunning = 0;
    int baseCorner = 0;        // 0 to 3
    std::wstring projectName;  // of the drawing, read when the placement window opens
};

PlacementState& Placement();
// Drops the placement window and clears the values: at unload and for test fixtures.
void ResetPlacement();

// Makes the placement window, a modeless child of the host's main frame; null when its window
// cannot be created.
using PlacementWindowMaker = std::function<std::unique_ptr<host::Window>()>;

// What follows a confirmed settings dialog: the placement window (the one shown before, brought
// up to date, else a new one from make) registered as the window to cancel when another command
// starts and shown, the base corner back to 0, dragCommand sent and the document window
// activated. When no placement window can be made, nothing is sent (the drag needs the window):
// one line says so. True when the drag command was sent.
bool StartPlacement(const PlacementWindowMaker& make, const wchar_t* dragCommand);

// The drag command's body: runs the placement drag with the placement window as its owner and
// the window's outline, unless a drag runs or there is no window.
void RunPlacementDrag();

}  // namespace steel3d
