// The bodies of the tower plug-in's commands, and the placement start that the settings
// dialog's OK leads to.
#pragma once

#include <functional>
#include <memory>

namespace host {
class Window;
}

namespace mast {

// KX_3DMast: forms the folders and the support template's path; without the template, one line
// and nothing more; otherwise reads the template's member styles and the main settings file, runs
// the tower settings dialog and, when it is confirmed, starts the placement.
void MastCommand();
// KX_3DMast_DRAG: runs the placement drag with the placement window as its owner, unless a drag
// runs or there is no window.
void MastDragCommand();
// KX_3DMast_GETELEV: does nothing.
void MastGetElevCommand();

// Makes the placement window, a modeless child of the host's main frame; null when its window
// cannot be created.
using PlacementWindowMaker = std::function<std::unique_ptr<host::Window>()>;

// What follows a confirmed settings dialog: the placement window (the one shown before, else a
// new one from make) registered as the window to cancel when another command starts and shown,
// the base corner back to 0, KX_3DMast_DRAG sent and the document window activated. When no
// placement window can be made, nothing is sent (the drag needs the window): one line says so.
// True when the drag command was sent.
bool StartPlacement(const PlacementWindowMaker& make);

}  // namespace mast
