// The few process-wide values the shared routines read: the annotation scale table and the
// end-pick flag of the step-by-step route command (the elevation notation is the annotation
// settings' own). One owner, reset with the plug-in's process state. Main thread
// only.
#pragma once

#include <array>

namespace tarvo {

struct SharedValues {
    // Five factors per annotation kind 1 to 3, for the scale steps below 20, 30, 50, 100 and
    // the rest.
    std::array<std::array<double, 5>, 3> annoScaleFactors{{{1, 1, 1, 1, 1},
                                                           {1, 1, 1, 1, 1},
                                                           {1, 1, 1, 1, 1}}};
    // On while the step-by-step route command runs.
    bool stepRouteRunning = false;
};

SharedValues& SharedRoutineValues();
void ResetSharedRoutineValues();

}  // namespace tarvo
