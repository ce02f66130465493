// Paper space and the model space of a floating viewport on a layout: CVPORT 1 is the layout's
// paper space, 2 and more the floating viewport of that number. The layout's viewport list, the
// switch between the spaces, a double click into a viewport and a viewport's view fitted to what
// it shows of model space.
#pragma once

#include "host/base/status.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

// The viewports of the current document's current layout, the paper-space viewport (number 1)
// first, then the floating ones in the layout's order; empty on the model tab.
HOST_API ObjectIdList LayoutViewports();

// Paper space of the current layout (CVPORT 1). NotApplicable on the model tab.
HOST_API Status EnterPaperSpace();
// The current floating viewport's model space, else the first floating viewport's (that is
// on). NotApplicable on the model tab, KeyNotFound when the layout has no floating viewport.
HOST_API Status EnterFloatingModelSpace();
// With paper space of a layout active, the floating viewport whose window holds the paper
// point becomes current; KeyNotFound when none does, NotApplicable elsewhere.
HOST_API Status EnterViewportAt(const Point3d& paperPoint);

// The floating viewport whose model space the user entered on the current layout (MSPACE, a
// double click, EnterFloatingModelSpace) while CVPORT still names it; null in paper space, on
// the model tab, or when CVPORT merely kept its number across a tab switch. Meanwhile the
// drawing's current space is model space.
HOST_API ObjectId EnteredFloatingViewport();

// After ROTATE turned these entities by angleRad about base: each viewport of their space that
// one of them clips takes the boundary's box as its window and turns with it, its twist growing
// by the angle, so it shows the same model under the boundary as before.
HOST_API void TurnViewportsWithBoundaries(const ObjectIdList& boundaries, const Point3d& base,
                                          double angleRad);

// Fits the floating viewport's view around the model-space entities it shows (on layers frozen
// neither globally nor in it), as its twist turns them. KeyNotFound when it shows none.
HOST_API Status ZoomViewportToExtents(ObjectId viewport);

}  // namespace host
