// What double-click editing of program objects (in the shell) remembers between the message filter
// and its deferred action, and leaves for the palettes and the parametric editor. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo {

// The process-wide double-click state.
struct DoubleClickState {
    // Between the filter and its deferred action.
    host::ObjectId pendingObject;
    host::Point3d point;
    std::wstring saved3dBlockName;  // the 3D view block's own name while it is anonymous
    // Left by the dispatch of a program block for the dialog bar's pages and the add-ins.
    host::ObjectId lastObject;
    host::Point3d lastPoint;
    // The cable-rack palette's pending values (KX_LINK fields 4 and 5 of the clicked rack).
    std::wstring rackPendingValue1;
    std::wstring rackPendingValue2;
    // Set before KX_KIKI_VARIABLE_EDIT; the parametric editor clears it.
    bool paramEditRequested = false;
};
DoubleClickState& DoubleClicks();

}  // namespace tarvo
