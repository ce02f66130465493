// Single-line plan symbols of the 45-degree level changes: the elbow "RB45L" and the tee "RB45T",
// drawn into an open block record about its origin. swingNo and upDown are read as zero or not;
// angles in degrees; returned points in the block's coordinates. Both return 0. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// The rectangle 100 by 200 (rectangular) or the half ellipse 80 by 40 (round) with the leg of
// the symbol length; which arm turns the mark and which the leg, where the mark opens and which
// points are returned follow swingNo and upDown.
int DuctCore_Draw45Symbol(host::BlockRecord& record, int shape, int branchForm, int whisker,
                          int upDown, int swingNo, double arm1Deg, double arm2Deg,
                          host::Point3d& first, host::Point3d& second);
// The same symbol under the name the 45-degree elbow maker ("RB45L" of the plan) draws it by.
int DuctCore_Draw45ElbowSymbol(host::BlockRecord& record, int shape, int junctionShape,
                               int whisker, int upDown, int swingNo, double direction1Deg,
                               double direction2Deg, host::Point3d& armEnd1,
                               host::Point3d& armEnd2);

// The round tee: the ellipse about the third arm with three legs. A rectangular tee draws
// nothing and places its three connection points at O; a round one with a non-zero swingNo
// draws its three legs unturned from O along x, with every connection point at O.
int DuctCore_Draw45TeeSymbol(host::BlockRecord& record, int shape, int branchForm, int whisker,
                             int upDown, int swingNo, double arm1Deg, double arm2Deg,
                             double arm3Deg, host::Point3d& first, host::Point3d& second,
                             host::Point3d& third);
