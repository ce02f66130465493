// The wire-group hit: the user picks the wiring piece that gives the reference direction,
// selects the pieces of its group and drags them; the pieces along the reference move whole with
// the parts at their ends, and the pieces branching off those parts stretch. The route edit's
// own drag callbacks run the drag. Main thread only.
#pragma once

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;

// On while the command KX_ROOT_WIREGROUPEDHIT runs (the route edit's drag reads it).
bool& WireGroupMoveMode();

// The command KX_ROOT_WIREGROUPEDHIT: RunWireGroupHit with WireGroupMoveMode on around it.
void WireGroupHitCommand();

// Picks the reference piece (asking again, with a message box, for anything but a wiring
// piece), takes the group's selection, builds the parallel model and runs the drag; ends quietly
// on cancel or when the selection is cancelled or empty.
void RunWireGroupHit();

// The drag's options: the linked move (WM) and, once a member measured by a dimension is met,
// DD; every member is hidden while its preview stands in, and each dimension its KX_DIMENSION
// names that is not dragged yet joins the drag as a clone, the members, the extra selection and
// the dimension objects.
void SetUpWireGroupDragOptions(CDrag& drag, RouteEditModel& model);

}  // namespace tarvo::routeedit
