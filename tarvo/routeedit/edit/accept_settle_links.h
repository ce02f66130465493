// The settle mode (KX_ROOT_MOVEKIKISETTLE) ties the ends of a route edit to the equipment they
// settle on: once the edit is accepted the equipment takes connection points where they meet it
// (the records are linked before the drag, LinkEquipmentInModel). Main thread only.
#pragma once

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;

// Unless the cursor snapped onto a connection point of the settle target: every moved fitting or
// symbol on equipment adds its moved connection point there to the equipment (which has its
// hidden lines recomputed), then every route piece touching equipment adds the connection point
// of its preview at that end.
void AttachSettledConnectionPoints(RouteEditModel& model, CDrag& drag);

}  // namespace tarvo::routeedit
