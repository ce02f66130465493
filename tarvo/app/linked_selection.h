// Selection carried into the linked drawing: the objects of a plan picked in its section drawing
// (or the other way round), through the KX_PLANE link each program object keeps
// (KxceComn_GetPlaneLink).
#pragma once

#include "tarvo/common/section/plan_links.h"

namespace tarvo {

// KX_SPRDRAW: the picked program objects (the pick-first set, else a selection) found in the
// linked document become its pick-first set; the current document stays current.
void SelectInLinkedDrawing();

}  // namespace tarvo
