// The settings the value dialog of the rework commands reads when it opens and checks: the
// decimals of real values, the elevation options, the annotations' elevation switches and height
// prefixes, and the plus/minus display of pipe heights. Read afresh at each use. Main thread only.
#pragma once

#include <string>

namespace tarvo::routeedit {

struct ValueDialogSettings {
    int decimals = 8;           // 実数精度桁数
    bool elRoute = false;       // [ｵﾌﾟｼｮﾝ] EL_ROUTE
    bool rvmElevation = false;  // the customer variant RVM with ELHEIGHTANNOTATION
    bool elevationDisplay = false;  // the annotations show elevations (DUCT_ELHEIGHT_ANNODISP)
    bool pipeElevation = false;     // the pipe annotation's EL switch
    bool ductElevation = false;     // the duct annotation's EL switch
    std::wstring pipePrefix;        // the annotations' height prefixes ("FL", "EL")
    std::wstring ductPrefix;
    bool plusMinus = false;  // pipe heights shown with their sign flipped

    // Whether heights of the route kind (1 pipe, 2 duct) are shown and typed as elevations.
    bool ElevationShown(int routeKind) const;
};

ValueDialogSettings ReadValueDialogSettings();

}  // namespace tarvo::routeedit
