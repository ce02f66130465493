// Line setters the plan symbol drawers call while they refit a fitting's block: an existing line
// turned into the end tick of a route end, and existing lines turned one call at a time into the
// hidden outline of a plan elbow, the lines left over parked. Angles in degrees.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class Line;
}  // namespace host

// The line 120 long centred on routeEnd across the arm direction: from 60 along angle + 90 to
// 60 along angle + 270, both ends z 0 (DuctCore_GetBothSidePoints). Layer and appearance are not
// touched. 0.
int DuctCore_SetEndTickLine(host::Line& line, double angleDeg, const host::Point3d& routeEnd);

// The counter-th hidden outline line of an elbow (the caller starts counter at 0 for a block):
// counter 0 gets P1-P2, 1 P3-P4 and, with the elbow side set (DuctCore_GetElbowSide), 2 to 5 get
// P5-P6 ... P11-P12; such a line goes on KXHIDE_LAYER with lineweight, colour and linetype
// ByLayer and the counter goes up. From the limit on (2, or 6 with the elbow side set) the line
// is parked at both ends on parkPoint on KXSHELTER_LAYER and the counter stays.
void DuctCore_SetElbowHideLine(int& counter, host::Line& line, const host::Point3d& parkPoint,
                               const host::Point3d (&points)[12]);
