// Structural members shown from the side the current view looks at them: in plan from above, in
// section from across them, as modelled from anywhere else. The main plug-in's section code asks
// for it after it has put members into a section drawing. Main thread only.
#pragma once

#include "host/base/status.h"
#include "host/geom/point_vector.h"

namespace aecmember {

// The current view's direction in world coordinates: in a layout, the view direction of the
// current paper-space viewport (the status of a failed open otherwise); on the model tab,
// VIEWDIR turned from the user coordinate system into world coordinates.
host::Status CurrentViewDirection(host::Vector3d& direction);

// Gives every structural member of the working drawing's model space, in drawing order, the
// representation the current view shows (host::AecMember::DisplayForViewDirection). Returns the
// first failing status (no drawing, a viewport or a member that cannot be opened, for instance a
// member on a locked layer) and changes nothing after it; Ok when every member was set.
host::Status ShowMembersFromTheViewSide();

}  // namespace aecmember
