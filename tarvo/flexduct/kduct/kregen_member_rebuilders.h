// The rebuilders of the flexible-duct fitting blocks other than the branch: each asks its
// member's geometry calculator for shape-library groups, refills the definition (open for write)
// from them and takes the arm ends from the connection points found, by its own rules for the
// origin, the ends, the rotation and the outline lines across open ends; without groups each
// runs its member's in-place updater and reports rotation 0. Local arm ends out, rotation out
// in degrees. The construction type (the selectors' material value) is the calculators' kind.
// Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <span>

namespace host {
class BlockRecord;
}  // namespace host

// The cross: the calculator's rotation; four ends from points 1 to 4 when at least four came.
int KDuctCore_RebuildCrossBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                int kind, const double (&armDeg)[4],
                                std::span<host::Point3d> localArms, double& rotationDeg);

// The elbow: the calculator's rotation; two ends from points 1 and 2 when at least two came; end
// lines parked. The fallback is the elbow's updater.
int KDuctCore_RebuildElbowBlock(host::BlockRecord& record, int shape, int whisker, int kind,
                                double arm1Deg, double arm2Deg, std::span<host::Point3d> localArms,
                                double& rotationDeg);

// The standing elbow: origin reset, the side-view elbow (the alternate one) with the up-down
// value and the second flag; rotation the direction, plus 180 when upDown is 0; end lines parked.
int KDuctCore_RebuildStandElbowBlock(host::BlockRecord& record, int shape, int branchForm,
                                     int whisker, int upDown, int kind, double directionDeg,
                                     int secondFlag, std::span<host::Point3d> localArms,
                                     double& rotationDeg);

// The S offset: origin reset; rotation the direction, plus 180 when the reverse value and the
// shape flag are both set or both clear.
int KDuctCore_RebuildSModelBlock(host::BlockRecord& record, int shape, int reve, int kind,
                                 double directionDeg, int sameSize,
                                 std::span<host::Point3d> localArms, double& rotationDeg);

// The shape transition (shape 1: round to rectangular): origin reset; rotation the direction.
// The fallback draws transition type with the optional offset.
int KDuctCore_RebuildSquareCircleBlock(host::BlockRecord& record, int shape, int type, int centring,
                                       int side, double directionDeg, const double* offset,
                                       std::span<host::Point3d> localArms, double& rotationDeg);

// The riser tees: origin reset; the calculator's first flag, the up-down value as its second and
// ptcg as the branch kind. Down: rotation arm 3's direction when upDown is set, else arm 1's plus
// 180. Up: arm 1's when set, else arm 3's plus 180.
struct KDuctRiserTeeRebuild {
    int shape = 0, branchForm = 0, whisker = 0, kind = 0, upDown = 0;
    double armDeg[3] = {0.0, 0.0, 0.0};
    int firstFlag = 0, ptcg = 0;
};
int KDuctCore_RebuildRiserDownTeeBlock(host::BlockRecord& record, const KDuctRiserTeeRebuild& tee,
                                       std::span<host::Point3d> localArms, double& rotationDeg);
int KDuctCore_RebuildRiserUpTeeBlock(host::BlockRecord& record, const KDuctRiserTeeRebuild& tee,
                                     std::span<host::Point3d> localArms, double& rotationDeg);

// The tee placed in a route: origin reset; the calculator gets the difference between the arm
// direction and the rotation passed in (rotationDeg on entry), rounded half up into 0 to below
// 360; the caller's representation is typeIn. Rotation: direct form the direction plus 180;
// forked the direction for the calculator's result 4, plus 180 for 3, else the rotation passed
// in; rounded half up into 0 to below 360.
int KDuctCore_RebuildRouteTeeBlock(host::BlockRecord& record, int shape, int branchForm,
                                   int whisker, int circleForm, int typeIn, int kind, double armDeg,
                                   std::span<host::Point3d> localArms, double& rotationDeg);

// The incline elbows: origin reset; the calculator gets the up-down value as its side flag,
// armChoice (the SWHTYPE value, or the riser mode 0 to 2) and firstSize; rotation the direction,
// plus 180 when upDown is 0, below 360; end lines parked. The upward elbow's ends turn by the
// calculator's rotation, the downward one's by the reported rotation; without groups the
// downward updater makes no arm line.
int KDuctCore_RebuildInclineElbowBlock(host::BlockRecord& record, int shape, int branchForm,
                                       int whisker, int kind, int upDown, double armDeg,
                                       std::span<host::Point3d> localArms, double& rotationDeg,
                                       int armChoice, int firstSize);
int KDuctCore_RebuildInclineDownElbowBlock(host::BlockRecord& record, int shape, int branchForm,
                                           int whisker, int kind, int upDown, double armDeg,
                                           std::span<host::Point3d> localArms, double& rotationDeg,
                                           int armChoice, int firstSize);

// The 45-degree elbow: origin reset; the up-down value is the calculator's flag and the direction
// choice (rotation arm 1's direction when set, else arm 2's), the swing number its side, swhType
// its size argument; end lines parked.
int KDuctCore_Rebuild45ElbowBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                  int upDown, int swingNo, int kind, double arm1Deg, double arm2Deg,
                                  std::span<host::Point3d> localArms, double& rotationDeg,
                                  int swhType);
