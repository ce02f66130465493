// The accept step of a route edit's drag: what only moved as previews is written into the
// drawing. The parts take their new places, the pieces are rebuilt between their new ends, split
// pieces are joined again, dimensions follow, hidden lines are redone, quantities recomputed and
// the views refreshed. The drag calls RouteEdit_OnDragAccept (route_edit_drag.h). Main thread
// only.
#pragma once

#include <string>

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;

// The accept step on a running drag: 0 the drawing is written and the drag ends; -1 the point
// is ignored (Shift held) and the drag goes on; 1 the point is taken as a step (the preset edit
// handed its first three pieces to the three-piece height follow-up with Shift held).
int AcceptRouteEditDrag(CDrag& drag, RouteEditModel& model);

// The redo mode of the standalone-riser hidden-line redo for a duct part's name: 2 "RBSL", 4
// "RBST" with fifth letter "H" or "N", 3 other "RBST", any riser for other "RBS" names; 0 (no
// redo) for a name not beginning "RBS" or with "-" as its fourth letter.
int StandaloneRiserRedoMode(const std::wstring& name);

}  // namespace tarvo::routeedit
