// The bodies of the stage plug-in's three commands.
#pragma once

#include <functional>
#include <memory>

namespace host {
class Window;
}

namespace deck {

// KX_3DDECK: forms the folders and the support template's path; without the template, one line
// and nothing more; otherwise reads the template's member styles, the five steel catalogues and
// the stage settings, and shows the stage dialog; its 配置 starts the placement.
void DeckCommand();
// KX_3DDECK_DRAG: runs the placement drag with the placement window as its owner, unless a drag
// runs or there is no window.
void DeckDragCommand();
// KX_3DDECK_GETELEV: does nothing.
void DeckGetElevCommand();

// Shows the placement window (made by make when there is none), registered so that another
// command cancels it, puts the base corner back to the lower left and sends KX_3DDECK_DRAG.
// False, with a line on the command line, when no window could be made.
using StagePlotWindowMaker = std::function<std::unique_ptr<host::Window>()>;
bool StartStagePlacement(const StagePlotWindowMaker& make);

}  // namespace deck
