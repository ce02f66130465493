// The bodies of the tower plug-in's commands, and the placement start that the settings
// dialog's OK leads to.
#pragma once

#include "AddIn/Steel3D/placement/placement_state.h"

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

// What follows a confirmed settings dialog: the steel unit's placement start with KX_3DMast_DRAG.
bool StartPlacement(const steel3d::PlacementWindowMaker& make);

}  // namespace mast
