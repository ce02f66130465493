// Which side of a tee a branch leaves when it continues one of the tee's arms. Main thread only.
#pragma once

#include "host/geom/fwd.h"

// Whether the direction from centre to cursor runs along or against the direction from centre
// to armPoint, both in whole degrees.
bool DuctCore_RunsAlongArm(const host::Point3d& centre, const host::Point3d& armPoint,
                           const host::Point3d& cursor);

// 0 when neither arm (the directions from centre to point1 and point2, whole degrees) runs along
// or against the direction from centre to cursor; else the engine's branch-side setting (the
// kept tee side): 2 when it is 2, otherwise 1.
int DuctCore_GetTeeBranchSide(const host::Point3d& centre, const host::Point3d& point1,
                              const host::Point3d& point2, const host::Point3d& cursor);
