// The bodies of the stage plug-in's three commands.
#pragma once

namespace deck {

// KX_3DDECK: forms the folders and the support template's path; without the template, one line
// and nothing more; otherwise reads the template's member styles, the five steel catalogues and
// the stage settings, and shows the stage dialog; its 配置 starts the placement (the placement
// window, made when there is none, and KX_3DDECK_DRAG).
void DeckCommand();
// KX_3DDECK_DRAG: runs the placement drag with the placement window as its owner, unless a drag
// runs or there is no window.
void DeckDragCommand();
// KX_3DDECK_GETELEV: does nothing.
void DeckGetElevCommand();

}  // namespace deck
