// The connection geometry of a placed fitting block, read from the entities of its definition
// (arm lines from the origin, the arc, the connection points), and two tests on the stored
// parameter list of elbows. Angles in degrees in the block's own coordinates. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

// The arm angles (arm 3 and the fourth angle come from the arc of a two-arm fitting), whether
// the block has lines that are not arms, and the first three connection points, ordered to match
// arms 1 and 2. 1 for a right-angled tee with an arc (arm gaps 90, 90, 180), 0 otherwise; -1 when
// the reference or its block cannot be opened, the outputs cleared. unused is not read.
int DuctCore_ReadFittingConnectGeometry(host::ObjectId reference, double& arm1Deg,
                                        double& arm2Deg, double& arm3Deg, double& fourthDeg,
                                        int& extraLines, host::Point3d& point1,
                                        host::Point3d& point2, host::Point3d& point3, int unused);

// 1 when the elbow (a code of the rectangular elbow family in 複線PG:) is turned on its side:
// sides "B" and "D" W2 = H1 and W1 = H2; any other side (or none) also W1 != W2. 0 otherwise.
int DuctCore_IsTurnedElbow(host::ObjectId id, const std::wstring* side);

// The duct palette's elbow angle for a square elbow of the family (W1 = H2, W2 = H1, W1 = W2),
// else angleDeg.
double DuctCore_GetSquareElbowAngle(host::ObjectId id, double angleDeg);
