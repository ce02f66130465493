// Flexible-duct symbol contents from the shape program: a fitting's shape group drawn into the
// definition being built with its connection points collected, the fillers that ask the kind's
// calculator and fall back to the hand-drawn content when it makes nothing, and the rules of
// their insert angles. Angles in degrees; points in block coordinates. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

struct KXGroup;
namespace host {
class BlockRecord;
}

// The group list drawn with the flexible-duct rules (every node; arcs and ellipse parameters at
// whole degrees) after the arrangement point at the origin; points holds the connection points in
// list order. 0; -1 for an empty list (nothing drawn, points untouched).
int KDuctCore_DrawGroupsIntoBlock(host::BlockRecord& block, const KXGroup* groups,
                                  std::vector<host::Point3d>& points);
// The connection points of a group list in list order; an empty list leaves points as it was.
void KDuctCore_CollectGroupConnectPoints(const KXGroup* groups, std::vector<host::Point3d>& points);

// The insert-angle rules; each result is below 360 by one correction.
// Riser-down tee: startConnected clear: the flag gives d1, else d2; set: the flag gives d3 + 180,
// else d1.
double KDuctCore_RiserDownTeeAngle(int flag, int startConnected, double d1, double d2, double d3);
// Riser-up tee: startConnected clear: the flag gives d1 + 180, else d3 + 180; set: d1, else d3.
double KDuctCore_RiserUpTeeAngle(int flag, int startConnected, double d1, double d3);
// Incline elbows: rectangular d + 180 when the flag and startConnected agree, else d; round d +
// 180 when the flag is clear, else d.
double KDuctCore_InclineElbowAngle(int rect, int flag, int startConnected, double d);
// Route tee and route elbow, and the vertical elbow: d + 180 when the flag and startConnected
// agree (both set or both clear), else d.
double KDuctCore_RouteFittingAngle(int flag, int startConnected, double d);
// Hopper and offset: d + 180 when the flag (smaller end, side value) is 0, else d.
double KDuctCore_FlagClearTurnAngle(int flag, double d);

// The fillers. Each sets the definition's origin, asks its calculator and, when it makes the
// shape, draws the group, takes the first two connection points (when there are two) and sets
// the insert angle; otherwise it draws the hand-drawn content (angle 0 for the elbow, left as
// it was for the others). The elbow's points are turned by a non-zero angle.
int KDuctCore_FillElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker, double d1,
                             double d2, host::Point3d& c1, host::Point3d& c2, double& angleDeg,
                             int variant);
int KDuctCore_FillHopperBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                              int smallerEnd, double directionDeg, host::Point3d& c1,
                              host::Point3d& c2, double& angleDeg, int value1, int value2,
                              int kind);
int KDuctCore_FillVerticalElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                     int down, double directionDeg, host::Point3d& c1,
                                     host::Point3d& c2, double& angleDeg, int variant);
int KDuctCore_FillOffsetBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                              int sideValue, double directionDeg, int mode, host::Point3d& c1,
                              host::Point3d& c2, double& angleDeg, int value1, int value2);
// The tee: from the group its 2nd, 3rd and 1st connection points (when it has three) become c1-c3,
// turned by a non-zero calculator angle, then sorted into the slots of the directions the
// calculator left; without a shape the single-line tee (angle 0). The drawing's result.
int KDuctCore_FillTeeBlock(host::BlockRecord& block, int rect, int forked, int whisker, double d1,
                           double d2, double d3, host::Point3d& c1, host::Point3d& c2,
                           host::Point3d& c3, double& angleDeg, int armValue, int style, int kind,
                           int roundBranch);
// The cross: from the group its 2nd, 3rd, 4th and 1st connection points (when it has four) as
// c1-c4, turned by a non-zero calculator angle; without a shape the single-line cross (angle 0).
int KDuctCore_FillCrossBlock(host::BlockRecord& block, int rect, int forked, int whisker, double d1,
                             double d2, double d3, double d4, host::Point3d& c1, host::Point3d& c2,
                             host::Point3d& c3, host::Point3d& c4, double& angleDeg, int kind);
// The transition's angle from the group is its direction.
int KDuctCore_FillTransitionBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                  int kind, double directionDeg, host::Point3d& c1,
                                  host::Point3d& c2, double& angleDeg, int value1, int value2,
                                  int value3);

// 1 when end 2 is the smaller one: round D2 < D1, rectangular W2 x H2 < W1 x H1 (the engine's
// shown sizes are end 1, its current sizes end 2).
int KDuctCore_IsHopperSmallerEnd(int rect);
