// The further pipe step of the main route edit: with the Z or F11 key held when the edit starts,
// each moving pipe piece that turns through exactly one right-angle elbow drawn in plan hands both
// of its ends to the run edit at a riser fitting (run_edit_at_end.h). Main thread only, before the
// drag.
#pragma once

#include "host/db/ids.h"

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;

// Whether the user holds the Z key or the F11 key down now.
bool ElbowRunEditKeysHeld();

// For a pipe route (the edited part's route kind 1) whose edited part belongs to a route group:
// the pipe edit group is set and the run lists, the provisional pieces and the chosen elbow are
// emptied; then every piece record that moves whole with a right-angle plan elbow at exactly one
// end runs the run edit at both ends. Nothing for any other route.
void PrepareElbowRunEdit(host::ObjectId editedPart, CDrag& drag, int& previewCounter,
                         RouteEditModel& model);

}  // namespace tarvo::routeedit
