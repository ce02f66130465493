// The plan symbol makers of the duct route points: each makes a fresh block definition named
// from its prefix ("RBL-12", "RBTH-3", ...), draws the single-line symbol into it (drawing mode
// 0) or the fitting's true-size outline (mode 1; the single-line symbol when the shape library
// gives none), fills the current parameter-list slot through the fitting's writer and hands back
// a reference at the insertion point that is in no database: the caller appends it to a space
// or a drag, or deletes it. In mode 0 the reference is scaled by the display factor (not when it
// is 0), in mode 1 never. Arm ends come back in drawing coordinates, in arm order. shape is 1
// rectangular, 0 round; junctionShape 0 direct, 1 forked; whisker 1 draws the end ticks;
// directions in degrees. Every maker returns 0, or -1 with out untouched and no new definition
// left behind when no block name is free, the block table cannot be written or the reference
// cannot be made. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <memory>

namespace host {
class BlockReference;
}  // namespace host

// "RBS": the stand duct, its square turned by armDeg inside the block; the reference is turned
// by singleAngleDeg (mode 0) or doubleAngleDeg (mode 1), so the two turns add.
int DuctCore_MakeStandSymbol(std::unique_ptr<host::BlockReference>& out, int drawingMode, int shape,
                             int junctionShape, int material, double armDeg, double singleAngleDeg,
                             double doubleAngleDeg, const host::Point3d& insertion);

// "RB45L": the 45-degree elbow.
int DuctCore_MakeElbow45Symbol(std::unique_ptr<host::BlockReference>& out, int shape,
                               int junctionShape, int whisker, int upDown, int swingNo,
                               const host::Point3d& insertion, double direction1Deg,
                               double direction2Deg, host::Point3d& armEnd1, host::Point3d& armEnd2,
                               int drawingMode, int material);

// "RBT" (tee kind 0), "RBTD" (1), "RBTH" (any other). The tee kind, teeOption and branchStyle
// are the tee geometry's three options; branchStyle also shapes the forked single-line tee.
int DuctCore_MakeTeeSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int junctionShape,
                           int whisker, const host::Point3d& insertion, double direction1Deg,
                           double direction2Deg, double direction3Deg, host::Point3d& armEnd1,
                           host::Point3d& armEnd2, host::Point3d& armEnd3, int drawingMode,
                           int material, int teeKind, int teeOption, int branchStyle);

// "RBC": the cross.
int DuctCore_MakeCrossSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                             int junctionShape, int whisker, const host::Point3d& insertion,
                             double direction1Deg, double direction2Deg, double direction3Deg,
                             double direction4Deg, host::Point3d& armEnd1, host::Point3d& armEnd2,
                             host::Point3d& armEnd3, host::Point3d& armEnd4, int drawingMode,
                             int material);

// "RBL": the elbow.
int DuctCore_MakeElbowSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                             int junctionShape, int whisker, const host::Point3d& insertion,
                             double direction1Deg, double direction2Deg, host::Point3d& armEnd1,
                             host::Point3d& armEnd2, int drawingMode, int material);

// "RBHP" (reducer kind 0), "RBHPRR" (1 and 2), "RBHPHI" (3); another kind is -1 before anything
// is made. In mode 0 the single-line reducer points by the size comparison of the six current
// sizes (tarvo::duct::ReducerDoesNotNarrow), the writer and the outline get directionFlag as given.
// The two reducer options are the reducer geometry's PTCG and HFLG.
int DuctCore_MakeHopperSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                              int junctionShape, int whisker, int directionFlag,
                              const host::Point3d& insertion, double directionDeg,
                              host::Point3d& armEnd1, host::Point3d& armEnd2, int drawingMode,
                              int reducerOption1, int reducerOption2, int reducerKind);

// "RBSLU" (downward 0), "RBSLD" (other): the stand elbow, turned by the direction inside the
// block; the reference keeps rotation 0 in both modes. The writer keeps the list's other items.
int DuctCore_MakeLevelSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                             int junctionShape, int whisker, int downward, double directionDeg,
                             const host::Point3d& insertion, host::Point3d& armEnd1,
                             host::Point3d& armEnd2, int drawingMode, int material);

// "RB": the route joint, drawn by one routine in both modes; the reference is turned by the
// direction in mode 1 only.
int DuctCore_MakeRoundJointSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                                  int junctionShape, int whisker, const host::Point3d& insertion,
                                  double directionDeg, host::Point3d& armEnd1,
                                  host::Point3d& armEnd2, int drawingMode, int material);

// "RBMS": the offset. The two offset options are the offset geometry's option and PTCG.
int DuctCore_MakeOffsetSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                              int junctionShape, int whisker, int straight,
                              const host::Point3d& insertion, double directionDeg,
                              host::Point3d& armEnd1, host::Point3d& armEnd2, int drawingMode,
                              int offsetOption1, int offsetOption2);

// "RBVA" (transition kind 0 and any other but 1 to 3), "RBVB", "RBVC", "RBVD". The first two
// transition options are the transition geometry's; the third is not read.
int DuctCore_MakeTransitionSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                                  int junctionShape, int whisker, int transitionKind,
                                  const host::Point3d& insertion, double directionDeg,
                                  host::Point3d& armEnd1, host::Point3d& armEnd2, int drawingMode,
                                  int transitionOption1, int transitionOption2,
                                  int transitionOption3);
// The shape-changing reducer of the hopper incline is the transition symbol: block kind 0-3
// gives "RBVA" to "RBVD"; the options are 0, 0 and the plan alignment.
inline constexpr auto& DuctCore_MakeShapeHopperSymbol = DuctCore_MakeTransitionSymbol;

// "RBSTD": the riser tee turning down. unused is not read; upDown also chooses the outline's
// rotation. The five riser options: the material, the geometry's third option (in and out), its
// first and second, and SWHTYPE. The single-line symbol gives no arm ends: they come back as
// the insertion point. The writer keeps the list's other items.
int DuctCore_MakeRiserDownSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int unused,
                                 int junctionShape, int whisker, int upDown,
                                 const host::Point3d& insertion, double direction1Deg,
                                 double direction2Deg, double direction3Deg, host::Point3d& armEnd1,
                                 host::Point3d& armEnd2, host::Point3d& armEnd3, int drawingMode,
                                 int material, int& riserOption3, int riserOption1,
                                 int riserOption2, int swhType);

// "RBSLD": the stand elbow turning down. The two stand-elbow options are SWHTYPE and the
// incline option. In mode 0 the writer gets DuctCore_GetInclineDownAngle and the arm ends come
// back as the insertion point; arm ends farther than 0.01 from the insertion point are turned
// about it with the reference.
int DuctCore_MakeInclineDownSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                                   int junctionShape, int whisker, double directionDeg,
                                   const host::Point3d& insertion, host::Point3d& armEnd1,
                                   host::Point3d& armEnd2, int drawingMode, int material,
                                   int upDown, int swhType, int inclineOption);
