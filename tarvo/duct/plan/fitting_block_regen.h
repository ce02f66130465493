// The fitting block regenerators, one per family: each runs the family's geometry calculator (the
// engine's calculator seam, so the engine's current sizes and options apply) and, when it hands
// back shape groups, refills the fitting's block definition from them, reads the arm ends back
// from the connection points in the family's order and turns them by the block's rotation; when
// it hands back none (the shape library refused, or the code's generator is not built), the
// family's plan drawer reshapes the block without the shape library and the rotation is 0. The
// calculator's groups are freed on both paths. Every record is the fitting's block definition,
// open for write; angles are degrees, points block coordinates. The options named after the
// calculator seam's arguments are handed to it unchanged (FittingCalculator gives their meaning).
// Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}  // namespace host

// The tee: the calculator in representation type 1 with the three arms (rounded to three
// decimals for the rest of the call). With groups: armEnds 1, 2, 3 from connection points 1, 3,
// 2 (when three came back), turned about base by the calculator's angle, each then put into the
// slot of the arm whose direction it has; outputs get the same points and rotationDeg the angle.
// Without: rotation 0 and DuctCore_UpdateTeeBlockArms with branchForm as its shape code, scale 1,
// no offsets and the gap mode (armEnds its line ends, outputs its arm ends). The refill's or the
// reshaper's result.
int DuctCore_RegenTeeBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                           int material, const host::Point3d& base, const double (&armDeg)[3],
                           host::Point3d (&armEnds)[3], host::Point3d (&outputs)[3],
                           double& rotationDeg, int teeOption1, int teeOption2, int teeOption3,
                           int gapMode);

// The cross: with groups the four connection points in order (when four came back) turned about
// base by the calculator's angle, into armEnds and outputs; without, rotation 0 and
// DuctCore_UpdateCrossBlockArms with branchForm as its shape code. The refill's or the
// reshaper's result.
int DuctCore_RegenCrossBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                             int material, const host::Point3d& base, const double (&armDeg)[4],
                             host::Point3d (&armEnds)[4], host::Point3d (&outputs)[4],
                             double& rotationDeg);

// The plan elbow: with groups the two connection points in order (when two came back) turned
// about corner by the calculator's angle; without, rotation 0 and DuctCore_DrawSimpleElbow. The
// refill's or the drawer's result.
int DuctCore_RegenElbowBlock(host::BlockRecord& record, int shape, int material, int tickFlag,
                             const host::Point3d& corner, double arm1Deg, double arm2Deg,
                             host::Point3d& end1, host::Point3d& end2, double& rotationDeg);

// The families below set the block's origin to (0, 0, 0) first, read two connection points back
// in order (when two came back) and turn them about the origin by the rotation; without groups
// the rotation is 0. Each returns 0.

// The reducer: rotation directionDeg, plus 180 when directionFlag and shape are both set or both
// clear. Without groups DuctCore_DrawSimpleHopper with directionFlag as its mode.
int DuctCore_RegenHopperBlock(host::BlockRecord& record, int shape, int& reve, int material,
                              int ptcg, int hflg, double hle2, double hle3, int directionFlag,
                              double directionDeg, host::Point3d& first, host::Point3d& second,
                              double& rotationDeg, int kind, double stemLength,
                              double fittingLength, double inclineDeg);

// The rise elbow (CalcElbowGeometryAlt): rotation armDeg, plus 180 when upDown is 0. Without
// groups DuctCore_RefitRiserElbowSymbol.
int DuctCore_RegenRiserElbowBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                  int material, int upDown, int elbowOption, double armDeg,
                                  host::Point3d& first, host::Point3d& second, double& rotationDeg);

// The offset piece: rotation as the reducer's. Without groups DuctCore_RefitSimpleOffset.
int DuctCore_RegenSModelBlock(host::BlockRecord& record, int shape, int& reve, int material,
                              int offsetOption, int directionFlag, double directionDeg,
                              host::Point3d& first, host::Point3d& second, double& rotationDeg);

// The transition (roundFirst: the round end is the piece before): rotation directionDeg. Without
// groups DuctCore_RefitSimpleTransition with the side flag, kind and offset (may be null).
int DuctCore_RegenSquareCircleBlock(host::BlockRecord& record, int roundFirst, int conv,
                                    int alignment, int sideFlag, int kind, double directionDeg,
                                    host::Point3d& first, host::Point3d& second,
                                    double& rotationDeg, int option1, int option2,
                                    const double* offset);

// The riser tees turning down and up: with groups first and second from the two connection
// points; rotation down: arm3Deg when upDown is set, else arm1Deg + 180; up: arm1Deg when upDown
// is set, else arm3Deg + 180. Without groups DuctCore_DrawSimpleRiserDownTee or
// DuctCore_DrawSimpleRiserUpTee (no layer), which may write all three points.
int DuctCore_RegenRiserDownTeeBlock(host::BlockRecord& record, int shape, int branchForm,
                                    int whisker, int upDown, int material, double arm1Deg,
                                    double arm2Deg, double arm3Deg, host::Point3d& first,
                                    host::Point3d& second, host::Point3d& third,
                                    double& rotationDeg, int riserOption1, int riserOption2,
                                    int swhType, int& riserOption3);
int DuctCore_RegenRiserUpTeeBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                  int upDown, int material, double arm1Deg, double arm2Deg,
                                  double arm3Deg, host::Point3d& first, host::Point3d& second,
                                  host::Point3d& third, double& rotationDeg, int riserOption1,
                                  int riserOption2, int swhType, int& riserOption3);

// The riser fitting of a route: the calculator gets |armDeg - rotationDeg| (rotationDeg as the
// caller holds it), rounded to 0.001 and brought into one turn, and answers the fitting's side
// (0: no groups). With groups the three connection points in order (when three came back); the
// rotation is armDeg + 180 for branch form 0, else armDeg for side 4, armDeg + 180 for side 3 and
// unchanged for any other, rounded to 0.001 and brought into one turn. Without groups
// DuctCore_RefitRiserTeeSymbol with branchForm as its branch flag.
int DuctCore_RegenRouteTeeBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                int material, int upDown, double armDeg, host::Point3d& first,
                                host::Point3d& second, host::Point3d& third, double& rotationDeg,
                                int riserOption);

// The riser-up elbow: the calculator CalcInclineUpElbowGeometry with shape, firstOption, upDown,
// armDeg, secondOption and thirdOption, as the riser-down elbow's regeneration hands them;
// rotation armDeg, plus 180 when upDown is 0. Without groups DuctCore_DrawRiserUpElbowSymbol.
int DuctCore_RegenInclineElbowBlock(host::BlockRecord& record, int shape, const wchar_t* shapeCode,
                                    int endTick, int firstOption, int upDown, double armDeg,
                                    host::Point3d& first, host::Point3d& second,
                                    double& rotationDeg, int secondOption, int thirdOption);

// The 45-degree elbow: rotation arm1Deg when upDown is set, else arm2Deg, kept as chosen (not
// brought below 360). Without groups DuctCore_Draw45ElbowSymbol (no layer).
int DuctCore_Regen45ElbowBlock(host::BlockRecord& record, int shape, const wchar_t* shapeCode,
                               int endTick, int upDown, int swingNo, int material, double arm1Deg,
                               double arm2Deg, host::Point3d& first, host::Point3d& second,
                               double& rotationDeg, int swhType);
