// What a rework command picked in a linked section drawing leaves for its plan drawing: the plan
// part the pick stands for, the pick carried over to plan coordinates, the route kind, shape and
// flexible flags of the pick, and the command to run again once the plan drawing is current (the
// route-edit view sends it). One set for the plug-in; the process reset clears it. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::routeedit {

struct ReworkRelay {
    host::ObjectId part;  // null: no relay pending
    host::Point2d point;
    int routeKind = 0;
    int shapeFlag = 0;
    int flexibleFlag = 0;
    std::wstring command;  // "KX_REJOB2", "KX_REJOB3", "KX_REJOB5"; empty: no relay pending
};

ReworkRelay& PendingReworkRelay();
void ResetReworkRelay();

// A rework's pick: the part and what the pick tells of it.
struct ReworkPick {
    host::ObjectId part;
    host::Point3d point;
    int routeKind = 0;
    int shapeFlag = 0;
    int flexible = 0;
};

// The pending relay taken as the pick (at height 0) and cleared; false when none is pending.
bool TakeRelayedPick(ReworkPick& pick);

// A pick made in a linked section drawing handed on to its plan drawing, where the command runs
// again (RouteEdit_RelayToPlan, keeping the pick's flexible flag): false. True when the rework
// goes on in the current drawing, with any pending relay cleared.
bool ReworkGoesOnHere(const ReworkPick& pick, const std::wstring& command);

}  // namespace tarvo::routeedit
