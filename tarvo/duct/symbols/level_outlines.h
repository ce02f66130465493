// The true-size outlines of the route-end and level-change symbol blocks in double-line drawing:
// riser, slope, riser-up, incline-up, 45-degree elbow and 45-degree tee. Each runs the shared
// outline steps of fitting_outlines.h (geometry from the engine's fitting calculator, drawing,
// arm ends in block coordinates from the connection points, not turned; the single-line symbol
// with rotation 0 when the calculator makes no groups) and is known by two names: the outline
// name and the double-line fitting name the symbol builders call. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// The riser fitting of a route ("RBSTR", "RBSTK", "RBSTH", "RBSTN"): arm ends P1, P2 (the third
// is left as it was); the rotation is the direction, + 180 when "UPDOWN set" and "the route-join
// flag set" agree, below 360. Fall-back DuctCore_DrawRiserSymbol.
int DuctCore_DrawRiserFitting(host::BlockRecord& record, int shape, int branchForm, int whisker,
                              int material, int upDown, double unused, double directionDeg,
                              host::Point3d& end1, host::Point3d& end2, host::Point3d& end3,
                              double& rotationDeg, int riserOption);
int DuctCore_DrawRouteTeeShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                               int material, int upDown, double unused, double directionDeg,
                               host::Point3d& end1, host::Point3d& end2, host::Point3d& end3,
                               double& rotationDeg, int riserOption);

// The slope elbows ("RBSLU", "RBSLD"): arm ends P1, P2; the rotation as the riser fitting's.
// Fall-back DuctCore_DrawSlopeSymbol.
int DuctCore_DrawSlopeFitting(host::BlockRecord& record, int shape, int branchForm, int whisker,
                              int material, int upDown, double unused, double directionDeg,
                              host::Point3d& end1, host::Point3d& end2, double& rotationDeg);
int DuctCore_DrawElbowShapeEx(host::BlockRecord& record, int shape, int branchForm, int whisker,
                              int material, int upDown, double unused, double directionDeg,
                              host::Point3d& end1, host::Point3d& end2, double& rotationDeg);

// The riser-up tee ("RBSTU", after DuctCore_SetTeeBranchAngle of call type 0): arm ends P1, P2
// (the third left as it was). Rotation: with the route-join flag A1 (UPDOWN set) or A3; else the
// tee override angle while the continued height change reworks an LJD140 or LJD14A; else A1 +
// 180 (UPDOWN set) or A3 + 180; below 360. Fall-back DuctCore_DrawRiserTeeSymbol.
int DuctCore_DrawRiserUpFitting(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                int material, int upDown, double arm1Deg, double arm2Deg,
                                double arm3Deg, host::Point3d& end1, host::Point3d& end2,
                                host::Point3d& end3, double& rotationDeg, double doubleAngleDeg,
                                int riserOption1, int riserOption2, int swhType, int& riserOption3);
int DuctCore_DrawRiserUpTeeShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                 int material, int upDown, double arm1Deg, double arm2Deg,
                                 double arm3Deg, host::Point3d& end1, host::Point3d& end2,
                                 host::Point3d& end3, double& rotationDeg, double doubleAngleDeg,
                                 int riserOption1, int riserOption2, int swhType,
                                 int& riserOption3);

// The incline-up elbow ("RBSLU"): arm ends P1, P2; the rotation is DuctCore_GetInclineUpAngle of
// the shape, UPDOWN and the direction. Fall-back DuctCore_DrawInclineSymbol.
int DuctCore_DrawInclineUpFitting(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                  int material, int upDown, double directionDeg,
                                  host::Point3d& end1, host::Point3d& end2, double& rotationDeg,
                                  int swhType, int inclineOption);
int DuctCore_DrawInclineUpShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                int material, int upDown, double directionDeg, host::Point3d& end1,
                                host::Point3d& end2, double& rotationDeg, int swhType,
                                int inclineOption);

// The 45-degree elbow ("RB45L"): arm ends P1, P2; rotation 0. Fall-back DuctCore_Draw45Symbol.
int DuctCore_Draw45Fitting(host::BlockRecord& record, int shape, int branchForm, int whisker,
                           int material, int upDown, int swingNo, double arm1Deg, double arm2Deg,
                           host::Point3d& end1, host::Point3d& end2, double& rotationDeg,
                           int swhType);
int DuctCore_DrawRB45LShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                            int material, int upDown, int swingNo, double arm1Deg, double arm2Deg,
                            host::Point3d& end1, host::Point3d& end2, double& rotationDeg,
                            int swhType);

// The 45-degree tee ("RB45T"): arm ends P1, P2 and, when marked, P3; the rotation is the
// geometry's angle below 360. Fall-back DuctCore_Draw45TeeSymbol.
int DuctCore_Draw45TeeFitting(host::BlockRecord& record, int shape, int branchForm, int whisker,
                              int material, int upDown, int swingNo, double arm1Deg, double arm2Deg,
                              double arm3Deg, host::Point3d& end1, host::Point3d& end2,
                              host::Point3d& end3, double& rotationDeg, int swhType);
int DuctCore_DrawXTeeShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                           int material, int upDown, int swingNo, double arm1Deg, double arm2Deg,
                           double arm3Deg, host::Point3d& end1, host::Point3d& end2,
                           host::Point3d& end3, double& rotationDeg, int swhType);
