// The process-wide values of the duct commands: the switches the palette openers and the route
// entry commands share, the part handed over from the route-part preview pane, and the parts the
// hopper incline leaves for the 3D refresh. Main thread only; cleared by the process reset.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace tarvo::duct {

struct DuctCommandValues {
    // Set only for the length of one route-entry command (or an opener called for another
    // module): while it is 1 the openers leave the draw button alone.
    int routeEntry = 0;
    // 1 once [ｵﾌﾟｼｮﾝ] SPA_ROUTE_DIALOG was read as "ON": the route palettes are shown as palettes
    // of their own. Never set back by the palette host.
    int ownPalettes = 0;
    // The part the preview pane handed over: its path below the parts library and the names of
    // its folders. Both empty when nothing is pending.
    std::wstring pendingPartPath;
    std::vector<std::wstring> pendingPartFolders;
    // The parts the hopper incline made or changed (null slots are skipped by the 3D refresh).
    host::ObjectId hopperParts[4]{};
    // Set only while the batch change rebuilds the route it changed.
    bool ductChangeRunning = false;
    // The incline setting the hopper incline command stores for the placement: the section
    // alignment (0 centred, 1 top faces flush, 2 bottom faces flush).
    int hopperSectionAlign = 0;
    // The direction code the section refreshes use: empty until the first refresh fills it.
    std::wstring keptSectionDirection;
    // The air-outlet fitting command runs: a nested start is refused.
    bool outletRunning = false;
};

DuctCommandValues& DuctCommands();

// Back to the values at load; the duct palette's palette set, when there is one, is destroyed.
void ResetDuctCommandValues();

}  // namespace tarvo::duct
