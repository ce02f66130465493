// The true-size outlines of the plan symbol blocks in double-line drawing: each routine asks the
// engine's fitting calculator for the fitting's groups, draws them into the block definition
// (open for write, in a database) about its origin, fills the arm ends (block coordinates) from
// the connection points the groups mark and gives the rotation for the block reference in
// rotationDeg. When the calculator makes no groups the single-line symbol is drawn instead and
// the rotation is 0. Fewer connection points than a routine needs leave the arm ends as they
// were. Each returns the result of the drawing or of the fall-back. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// The 45-degree elbow: the X/Y elbow geometry; arm ends P1, P2, turned by the geometry's angle.
int DuctCore_DrawElbow45Shape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                              int material, int upDown, int swingNo, double arm1Deg, double arm2Deg,
                              host::Point3d& end1, host::Point3d& end2, double& rotationDeg);
// The tee (after DuctCore_SetTeeBranchAngle of call type 2): arm ends P2, P3, P1 turned by the
// geometry's angle (the tee override angle while the continued height change reworks an LJD140,
// LJD14A or LJD461), then sorted onto the three arm directions. The options go to the geometry,
// branchStyle to the single-line tee.
int DuctCore_DrawTeeShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                          int material, double arm1Deg, double arm2Deg, double arm3Deg,
                          host::Point3d& end1, host::Point3d& end2, host::Point3d& end3,
                          int teeOption1, int teeOption2, int teeOption3, int branchStyle,
                          double& rotationDeg);
// The cross: arm ends P2, P3, P4, P1 turned by the geometry's angle.
int DuctCore_DrawCrossShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                            int material, double arm1Deg, double arm2Deg, double arm3Deg,
                            double arm4Deg, host::Point3d& end1, host::Point3d& end2,
                            host::Point3d& end3, host::Point3d& end4, double& rotationDeg);
// The elbow: arm ends P1, P2 turned by the geometry's angle.
int DuctCore_DrawElbowShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                            int material, double arm1Deg, double arm2Deg, host::Point3d& end1,
                            host::Point3d& end2, double& rotationDeg);
// The reducer: arm ends P1, P2 not turned; the rotation is the direction, + 180 when the reducer
// direction flag (as the geometry hands it back) is 0. The options go to the geometry; the
// fall-back draws the single-line reducer of ReducerDoesNotNarrow and kind.
int DuctCore_DrawReducerShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                              int material, int reve, double directionDeg, host::Point3d& end1,
                              host::Point3d& end2, int reducerOption1, int reducerOption2, int kind,
                              double& rotationDeg);
// The stand elbow: arm ends P1, P2 not turned; the rotation is the direction, + 180 when "the
// downward flag is set" and "the route-join flag is set" agree.
int DuctCore_DrawStandElbowShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                 int material, int downward, double directionDeg,
                                 host::Point3d& end1, host::Point3d& end2, double& rotationDeg);
// The offset: arm ends P1, P2 not turned; the rotation is the direction, + 180 when the straight
// flag (as the geometry hands it back) is 0. offsetOption goes to the geometry, layout to the
// single-line offset.
int DuctCore_DrawOffsetShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                             int material, int straight, double directionDeg, host::Point3d& end1,
                             host::Point3d& end2, int offsetOption, int layout,
                             double& rotationDeg);
// The rectangular/round transition of the kind: arm ends P1, P2 not turned; the rotation is the
// direction.
int DuctCore_DrawTransitionShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                 int material, int kind, double directionDeg, host::Point3d& end1,
                                 host::Point3d& end2, int option1, int option2,
                                 double& rotationDeg);
// The tee turning down into a riser (after DuctCore_SetTeeBranchAngle of call type 1): arm ends
// P1, P2 (the third is left as it was), not turned. Rotation: with the route-join flag A3 + 180
// (upDown set) or A1; else the tee override angle while the continued height change reworks an
// LJD140 or LJD14A; else A1 (upDown set) or A2; below 360 once.
int DuctCore_DrawRiserDownTeeShape(host::BlockRecord& record, int shape, int branchForm,
                                   int whisker, int material, int upDown, double arm1Deg,
                                   double arm2Deg, double arm3Deg, host::Point3d& end1,
                                   host::Point3d& end2, host::Point3d& end3, double& rotationDeg,
                                   double doubleAngleDeg, int riserOption1, int riserOption2,
                                   int swhType, int& riserOption3);
// The stand elbow turning down: arm ends P1, P2 not turned; the rotation is
// DuctCore_GetInclineDownAngle of the shape, upDown and the direction.
int DuctCore_DrawInclineDownShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                  int material, int upDown, double directionDeg,
                                  host::Point3d& end1, host::Point3d& end2, double& rotationDeg,
                                  int swhType, int inclineOption);

namespace tarvo::duct {

// The single-line reducer's direction from the six current sizes: 1 when the duct does not
// narrow (rectangular: next width x next height at least current width x current height; round:
// current diameter at most the next), else 0.
int ReducerDoesNotNarrow(int shape);

}  // namespace tarvo::duct
