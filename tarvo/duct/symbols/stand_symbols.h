// Plan symbols where a duct leaves the plan vertically, drawn into an open block record about its
// origin: the stand duct (single-line and true size), the riser tee and the stand elbows. shape
// is non-zero for a rectangular duct; angles in degrees; arm points in the block's coordinates.
// Every routine returns 0. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// The stand duct at symbol size: the square of side 200 turned by armDeg, or the circle of
// radius 80; red (colour 1) on the stand-duct layer. Both arm points are the origin.
int DuctCore_DrawStandSymbol(host::BlockRecord& record, int shape, int unused, double armDeg,
                             host::Point3d& first, host::Point3d& second);

// The stand duct at its true size from the engine's size texts: the rectangle of the height
// along x by the width along y, or the circle of the diameter, unturned; while the section
// outline flag is set a ByBlock copy of it as well. Both arm points are the origin.
int DuctCore_DrawStandShape(host::BlockRecord& record, int shape, int unused, double unusedValue,
                            host::Point3d& first, host::Point3d& second);

// The tee whose third leg goes up or down (upDown set) or the riser at the crossing of two plan
// legs (clear); gives no arm ends.
int DuctCore_DrawRiserTeeSymbol(host::BlockRecord& record, int shape, int branchForm,
                                int whisker, int upDown, double arm1Deg, double arm2Deg,
                                double arm3Deg);

// The stand elbow: the mark closed (downward set) or open toward the arm, and the arm along
// directionDeg. Arm end 1 is the origin, arm end 2 the arm's end.
int DuctCore_DrawLevelSymbol(host::BlockRecord& record, int shape, int branchForm, int whisker,
                             int downward, double directionDeg, host::Point3d& first,
                             host::Point3d& second);

// The downward stand elbow: the arm from the mark's edge with its hidden band 100 wide; the mark
// itself is not drawn. Gives no arm ends.
int DuctCore_DrawInclineDownSymbol(host::BlockRecord& record, int shape, int branchForm,
                                   int whisker, double directionDeg);
