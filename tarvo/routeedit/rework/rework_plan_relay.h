// A rework picked in a linked section drawing goes on in its plan drawing: the pick is carried
// over to the plan part it stands for, the plan drawing is activated through the menu palette
// and the route-edit view sends the command there once it is current. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

// part: the picked part; command: the rework to run again in the plan ("KX_REJOB2", ...); pick:
// the pick point in the section drawing. 0 when the command goes on in the current drawing (it
// is no section drawing with a plan); -1 when the pick was handed over to the plan, or refused
// there (a route piece or stand symbol not running at 0 or 180 degrees in the section, or one
// without its plan part: message 1381, nothing stored).
int RouteEdit_RelayToPlan(host::ObjectId part, const std::wstring& command,
                          const host::Point3d& pick, int routeKind, int shapeFlag);

namespace tarvo::routeedit {

// The pick carried over to the plan from the plan part's position and the pick's x, by the
// section's view letter: "B" (x0, px), "C" (-px, y0), "D" (x0, -px), any other (px, y0).
host::Point2d RelayPointInPlan(const host::Point3d& planPosition, double pickX,
                               const std::wstring& viewLetter);

}  // namespace tarvo::routeedit
