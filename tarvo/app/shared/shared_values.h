// The few process-wide values the shared routines read: the annotation scale table and the
// elevation switches set by the automatic-annotation settings, and the end-pick flag of the
// step-by-step route command. One owner, reset with the plug-in's process state. Main thread
// only.
#pragma once

#include <array>
#include <string>

namespace tarvo {

struct SharedValues {
    // Five factors per annotation kind 1 to 3, for the scale steps below 20, 30, 50, 100 and
    // the rest.
    std::array<std::array<double, 5>, 3> annoScaleFactors{{{1, 1, 1, 1, 1},
                                                           {1, 1, 1, 1, 1},
                                                           {1, 1, 1, 1, 1}}};
    // Whether elevations are noted as "EL"; otherwise as levelText.
    bool elevationAsEl = false;
    std::wstring levelText = L"FL";
    // On while the step-by-step route command runs.
    bool stepRouteRunning = false;
};

SharedValues& SharedRoutineValues();
void ResetSharedRoutineValues();

}  // namespace tarvo
