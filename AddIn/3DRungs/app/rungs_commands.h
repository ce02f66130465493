// The bodies of the ladder plug-in's three commands.
#pragma once

namespace rungs {

// KX_3DRUNGS: forms the folders and the support template's path; without the template, one line
// and nothing more; otherwise reads the template's member styles, the steel catalogues and the
// ladder settings, and shows the ladder dialog 梯子.
void RungsCommand();
// KX_3DRUNGS_DRAG: the placement drag; without a placement window, nothing.
void RungsDragCommand();
// KX_3DRUNGS_GETELEV: does nothing.
void RungsGetElevCommand();

}  // namespace rungs
