// The shape-program fillers of the flexible-duct fittings that leave the level or join a riser,
// and of the X/Y 45-degree elbow: each sets the definition's origin, asks its kind's calculator
// and, when it makes the shape, draws the group into the definition, takes its first two
// connection points and sets the insert angle by the kind's rule; otherwise it draws the
// hand-drawn content, which gives the connection points itself, and leaves the angle as it was
// (the 45-degree tee and the X/Y elbow set it to 0). Angles in degrees; points in block
// coordinates. Each returns 0. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// The riser tees: c3 is not set from a group. The fall-back is the hand-drawn riser tee (its three
// connection points in block order into c1-c3); angle by the riser-up rule from upDown.
int KDuctCore_FillRiserUpTeeBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                  int upDown, double d1, double d2, double d3, host::Point3d& c1,
                                  host::Point3d& c2, host::Point3d& c3, double& angleDeg, int style,
                                  int kind, int branchKind);

// The incline elbows: angle by the incline rule from upDown and the direction.
int KDuctCore_FillInclineDownElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                        int material, int upDown, double d1, host::Point3d& c1,
                                        host::Point3d& c2, double& angleDeg, int swingType,
                                        int further);
int KDuctCore_FillInclineUpElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                      int material, int upDown, double d1, host::Point3d& c1,
                                      host::Point3d& c2, double& angleDeg, int swingType,
                                      int further);

// The riser branch tee and the riser elbow: angle by the route-fitting rule from upDown and the
// direction. unused is not read.
int KDuctCore_FillRouteTeeBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                int material, int upDown, int unused, double d1, host::Point3d& c1,
                                host::Point3d& c2, host::Point3d& c3, double& angleDeg,
                                int further);
int KDuctCore_FillRouteElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                  int material, int upDown, int directionFlag, double d1,
                                  host::Point3d& c1, host::Point3d& c2, double& angleDeg);

// The 45-degree elbow: always angle 0. The 45-degree tee: the calculator's angle, 0 after the
// fall-back. swingType is passed on.
int KDuctCore_Fill45ElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                               int upDown, int swingNo, int material, double d1, double d2,
                               host::Point3d& c1, host::Point3d& c2, double& angleDeg,
                               int swingType);
int KDuctCore_Fill45TeeBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                             int upDown, int swingNo, int material, double d1, double d2, double d3,
                             host::Point3d& c1, host::Point3d& c2, host::Point3d& c3,
                             double& angleDeg, int swingType);

// The X/Y 45-degree elbow: the calculator's angle (below 360), the two points turned by it; the
// 45-degree elbow's drawing and angle 0 after the fall-back.
int KDuctCore_FillXYElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                               int upDown, int swingNo, int material, double d1, double d2,
                               host::Point3d& c1, host::Point3d& c2, double& angleDeg);

// The hand-drawn riser tee going down, with its three connection points read back from the
// definition (arm 1 end, arm 2 end, centre) into c1-c3.
void KDuctCore_DrawRiserTeeWithPoints(host::BlockRecord& block, int rect, int forked, int whisker,
                                      int upDown, double d1, double d2, double d3,
                                      host::Point3d& c1, host::Point3d& c2, host::Point3d& c3);
