// Double-click editing of program objects: the window-message filter that takes a double click
// on a program block (or on the 3D view block standing for one) away from the host, its deferred
// action (also the command DBLCLKFILTER), and the dispatch of CKXDbDoubleClickEdit that opens the
// palette and command fitting the object. Main thread only.
#pragma once

#include "tarvo/common/double_click_state.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class BlockReference;
struct Message;
}  // namespace host

namespace tarvo {

// Moves point along the view direction (VIEWDIR) onto the horizontal plane through the block's
// insertion point, then sets its z to 0. A view direction parallel to the plane leaves x and y.
void ProjectPickOntoBlockPlane(const host::BlockReference& block, host::Point3d& point);

// The objects under a world point that carry KX_ATTR or are "_KX_3D" view blocks, in selection
// order: a crossing square of half size PICKBOX x VIEWSIZE / SCREENSIZE's y. 5100 when any,
// -5001 otherwise.
int PickProgramObjectsAt(const host::Point3d& point, host::ObjectIdList& ids);

// True when no member of the object's route groups has another part connected at its ends (also
// when the object is in no group).
bool IsRouteUnconnected(host::ObjectId object);

// The filter's work on one message: true when it took a left-button double click on a program
// object (the host's own double-click editing then never sees it). The document stays locked for
// writing, and a 3D view block's definition anonymous, while the pending messages are pumped;
// both come back on every way out, exceptions included.
bool FilterDoubleClick(const host::Message& message);

// The deferred action: hands the pending object (the plan object of a 3D view block, after the
// 3D add-in saw the click) with the stored point to the filter's dispatch. Nothing when no object
// is pending.
void RunPendingDoubleClick();

// The command DBLCLKFILTER.
void DblClkFilter();

}  // namespace tarvo

// Sets the last double-clicked object the dialog bar's pages read.
extern "C" [[gnu::visibility("default")]] void tessal_Set_gbl_adoiDoubleClick(
    host::ObjectId object) noexcept;
