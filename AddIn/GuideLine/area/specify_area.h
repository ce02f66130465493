// KX_PLOT_SPECIFYAREA: the rectangle that construction lines use under 領域優先, shown in the
// drawing by one closed outline on the area layer.
#pragma once

#include "AddIn/GuideLine/area/guide_area.h"

namespace guideline {

// Makes the rectangle the specified area and replaces the outline: the area layer turned on,
// the old outlines on it erased (those on a locked layer stay), a new closed polyline added.
void ReplaceAreaOutline(const AreaRect& area);

// Two corners, in any order; anything but a point ends the command with the area unchanged.
void RunSpecifyArea();

}  // namespace guideline
