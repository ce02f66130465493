// The double-line outlines of the plan symbol blocks, on the shared outline steps.
#include "tarvo/duct/symbols/fitting_outlines.h"

#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/detail/outline_runner.h"
#include "tarvo/duct/symbols/elbow_tee_cross_symbols.h"
#include "tarvo/duct/symbols/inline_symbols.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/duct/symbols/stand_symbols.h"
#include "tarvo/duct/symbols/symbols_45.h"
#include "tarvo/duct/symbols/tee_branch_angle.h"
#include "kxcomn/data/one_turn_steps.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {
namespace {

using outline::ArmLayout;
using outline::DirectionTurn;
using outline::RunOutline;
using outline::TurnsByOverride;

// The middle list says which connection point fills each arm end, counted from 0: here end 1 takes
// P1 and end 2 takes P2. The leading 2 is the number of ends in use, so the last two entries are
// only fillers, and the flag has the ends turned with the outline.
const ArmLayout kOutlineTwoTurned{2, {0, 1, 2, 3}, true};
// End 1 takes P2, end 2 takes P3 and end 3 takes P1; the trailing 3 fills the unused fourth place.
const ArmLayout kOutlineTeeArms{3, {1, 2, 0, 3}, true};
// The cross shifts by one: ends 1 to 4 take P2, P3, P4 and P1, so every entry is in use.
const ArmLayout kOutlineCrossArms{4, {1, 2, 3, 0}, true};

// Picks the rotation of the riser-down tee by priority: the route-join flag first, then the kept
// override angle, then the plain arm angle. The angle is chosen from the caller's arms and not
// from the geometry's own angle, unlike the plan tee.
double RiserDownOutlineRotation(const FittingGeometry& geometry, int upDown, double a1, double a2,
                                double a3)
{
    const DuctEngineState& engine = DuctEngine();
    double angleDeg = upDown != 0 ? a1 : a2;
    // Because this test comes first, an LJD140 or LJD14A on a route join ignores the override
    // angle.
    if (engine.routeJoin)
        angleDeg = upDown != 0 ? a3 + 180.0 : a1;
    else if (TurnsByOverride(geometry.code, false))
        angleDeg = engine.keptFitting.teeOverrideAngleDeg;
    // Adding 180 can pass a full turn: with the route-join flag, upDown set and a3 = 270, 450
    // becomes 90. One turn at most is taken off, so arm angles are expected to be below 360
    // already.
    return kxcomn::OnceBelowFullTurn(angleDeg);
}

}  // namespace

// The answer comes back through the last argument of the comparison, whose own return value is
// dropped. Equal sizes count as not narrowing and give 1.
int ReducerDoesNotNarrow(int shape)
{
    // Starts at 0, so a comparison that sets nothing reads as a narrowing duct.
    int reached = 0;
    // The six sizes are paired across the two sections: 2 and 4 are the sides of one and 3 and 5
    // those of the other, while 0 and 1 are the two diameters. The places a shape does not use are
    // passed as 0.0.
    if (shape != 0)
        (void)DuctCore_CompareLength(1, DuctCore_GetHopperSize(2), DuctCore_GetHopperSize(4), 0.0,
                                     DuctCore_GetHopperSize(3), DuctCore_GetHopperSize(5), 0.0,
                                     reached);
    else
        (void)DuctCore_CompareLength(0, 0.0, 0.0, DuctCore_GetHopperSize(0), 0.0, 0.0,
                                     DuctCore_GetHopperSize(1), reached);
    return reached;
}

}  // namespace tarvo::duct

namespace duct = tarvo::duct;

// The run receives three callables: one that fills the geometry, one that reads the rotation from
// it, and one that draws the single-line symbol when there are no groups. They capture the
// arguments by reference, which is sound because the run is finished with them before this routine
// returns.
int DuctCore_DrawElbow45Shape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                              int material, int upDown, int swingNo, double arm1Deg, double arm2Deg,
                              host::Point3d& end1, host::Point3d& end2, double& rotationDeg)
{
    // The pointer list has four places for every fitting; a null marks an arm this one does not
    // have and must agree with the count of 2 in the layout.
    return duct::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::kOutlineTwoTurned, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   duct::CurrentFittingCalculator().CalcXYElbowGeometry(
                       shape, branchForm, material, upDown, swingNo, arm1Deg, arm2Deg, 0, g);
               },
               [](const duct::FittingGeometry& g) { return g.doubleLineAngleDeg; },
               [&] {
                   // The fall-back is given the same end1 and end2, so the caller looks in one
                   // place whichever symbol was drawn. The material matters to the geometry only
                   // and is not passed on here.
                   return DuctCore_Draw45Symbol(record, shape, branchForm, whisker, upDown, swingNo,
                                                arm1Deg, arm2Deg, end1, end2);
               })
        .result;
}

// The branch angle is set before the run because it belongs to engine state and not to the
// arguments of the calculator. Call type 2 has no up or down choice, so 0 goes in its place.
int DuctCore_DrawTeeShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                          int material, double arm1Deg, double arm2Deg, double arm3Deg,
                          host::Point3d& end1, host::Point3d& end2, host::Point3d& end3,
                          int teeOption1, int teeOption2, int teeOption3, int branchStyle,
                          double& rotationDeg)
{
    (void)DuctCore_SetTeeBranchAngle(2, 0, arm1Deg, arm2Deg, arm3Deg);
    // The calculator works on these copies, while the fall-back draws from the caller's untouched
    // angles. The sort after the run uses the copies too, so angles and ends are matched on the
    // values the geometry was given.
    double a1 = arm1Deg, a2 = arm2Deg, a3 = arm3Deg;
    const duct::outline::OutlineRun run = duct::RunOutline(
        record, {&end1, &end2, &end3, nullptr}, duct::kOutlineTeeArms, rotationDeg,
        [&](duct::FittingGeometry& g) {
            duct::CurrentFittingCalculator().CalcTeeGeometry(
                shape, branchForm, material, 1, a1, a2, a3, teeOption1, teeOption2, teeOption3, g);
        },
        [](const duct::FittingGeometry& g) {
            // Passing true lets LJD461 turn by the override as well; the riser-down tee passes
            // false and leaves that code out.
            return duct::outline::TurnsByOverride(g.code, true)
                       ? duct::DuctEngine().keptFitting.teeOverrideAngleDeg
                       : g.doubleLineAngleDeg;
        },
        [&] {
            return DuctCore_DrawTeeSymbol(record, shape, branchForm, whisker, arm1Deg, arm2Deg,
                                          arm3Deg, end1, end2, end3, branchStyle);
        });
    // Only a drawn outline needs sorting, since its ends follow the order of the connection points
    // and not that of the arm angles. The centre is the origin because the ends are in block
    // coordinates, and the fourth angle and the null pointer fill the place of a missing fourth
    // leg.
    if (run.drawn)
        (void)DuctCore_SortLegsByAngle(3, a1, a2, a3, 0.0, host::Point3d(0.0, 0.0, 0.0), &end1,
                                       &end2, &end3, nullptr);
    // The result of the run is returned whether or not the sort took place; the sort's own result
    // is not reported.
    return run.result;
}

// Unlike the tee, the cross sets no branch angle beforehand and does not sort its ends afterwards:
// the fixed order of the layout alone decides which end belongs to which arm.
int DuctCore_DrawCrossShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                            int material, double arm1Deg, double arm2Deg, double arm3Deg,
                            double arm4Deg, host::Point3d& end1, host::Point3d& end2,
                            host::Point3d& end3, host::Point3d& end4, double& rotationDeg)
{
    // Copies for the calculator, so that the fall-back below still draws from the angles the
    // caller passed.
    double a1 = arm1Deg, a2 = arm2Deg, a3 = arm3Deg, a4 = arm4Deg;
    return duct::RunOutline(
               record, {&end1, &end2, &end3, &end4}, duct::kOutlineCrossArms, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   duct::CurrentFittingCalculator().CalcCrossGeometry(shape, branchForm, material,
                                                                      a1, a2, a3, a4, g);
               },
               [](const duct::FittingGeometry& g) { return g.doubleLineAngleDeg; },
               [&] {
                   return DuctCore_DrawCrossSymbol(record, shape, branchForm, whisker, arm1Deg,
                                                   arm2Deg, arm3Deg, arm4Deg, end1, end2, end3,
                                                   end4);
               })
        .result;
}

// The branch form and the whisker reach only the single-line elbow; the geometry is worked out
// from the shape, the material and the two arm angles.
int DuctCore_DrawElbowShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                            int material, double arm1Deg, double arm2Deg, host::Point3d& end1,
                            host::Point3d& end2, double& rotationDeg)
{
    double a1 = arm1Deg, a2 = arm2Deg;
    return duct::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::kOutlineTwoTurned, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   duct::CurrentFittingCalculator().CalcElbowGeometry(shape, material, a1, a2, g);
               },
               [](const duct::FittingGeometry& g) { return g.doubleLineAngleDeg; },
               [&] {
                   return DuctCore_DrawElbowSymbol(record, shape, branchForm, whisker, arm1Deg,
                                                   arm2Deg, end1, end2);
               })
        .result;
}

// The fitting lies along one direction, so the rotation is built from directionDeg and not read
// from the geometry. The ends stay unturned in the block and get their turn from the block
// reference.
int DuctCore_DrawReducerShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                              int material, int reve, double directionDeg, host::Point3d& end1,
                              host::Point3d& end2, int reducerOption1, int reducerOption2, int kind,
                              double& rotationDeg)
{
    // The calculator may change this copy, and the rotation below reads it afterwards; working out
    // the rotation before the geometry would use the flag as the caller gave it.
    int direction = reve;
    return duct::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::outline::kTwoEndsKept, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   duct::CurrentFittingCalculator().CalcHopperGeometry(
                       shape, direction, material, reducerOption1, reducerOption2, 0.0, 0.0, g);
               },
               [&](const duct::FittingGeometry&) {
                   // With a direction of 90 the rotation is 270 when the flag comes back as 0, and
                   // 90 otherwise.
                   return duct::outline::DirectionTurn(directionDeg, direction == 0);
               },
               [&] {
                   // The single-line reducer takes its sense from the current sizes and not from
                   // reve. The comparison sits inside the callable, so it is made only when the
                   // fall-back is drawn.
                   return DuctCore_DrawHopperSymbol(record, shape, branchForm, whisker,
                                                    duct::ReducerDoesNotNarrow(shape), directionDeg,
                                                    end1, end2, kind);
               })
        .result;
}

int DuctCore_DrawStandElbowShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                 int material, int downward, double directionDeg,
                                 host::Point3d& end1, host::Point3d& end2, double& rotationDeg)
{
    // Reduced to 0 or 1 so that any non-zero flag means the same to the calculator, the rotation
    // and the fall-back.
    const int upDown = downward != 0 ? 1 : 0;
    return duct::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::outline::kTwoEndsKept, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   // The stand elbow has no elbow option of its own: 0, as its writer is given.
                   duct::CurrentFittingCalculator().CalcElbowGeometryAlt(shape, material, upDown, 0,
                                                                         g);
               },
               [&](const duct::FittingGeometry&) {
                   // The half turn is added when both flags are set or both are clear. For a
                   // direction of 0, downward with a route join gives 180, and downward without
                   // one gives 0.
                   return duct::outline::DirectionTurn(
                       directionDeg, (upDown != 0) == duct::DuctEngine().routeJoin);
               },
               [&] {
                   return DuctCore_DrawLevelSymbol(record, shape, branchForm, whisker, upDown,
                                                   directionDeg, end1, end2);
               })
        .result;
}

int DuctCore_DrawOffsetShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                             int material, int straight, double directionDeg, host::Point3d& end1,
                             host::Point3d& end2, int offsetOption, int layout, double& rotationDeg)
{
    // Handed to the calculator, which can change it, and read again for the rotation; the
    // fall-back keeps to the caller's own value.
    int straightFlag = straight;
    return duct::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::outline::kTwoEndsKept, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   duct::CurrentFittingCalculator().CalcSModelGeometry(shape, straightFlag,
                                                                       material, offsetOption, g);
               },
               [&](const duct::FittingGeometry&) {
                   // A direction of 0 gives 180 when the flag comes back as 0, and stays 0
                   // otherwise.
                   return duct::outline::DirectionTurn(directionDeg, straightFlag == 0);
               },
               [&] {
                   return DuctCore_DrawOffsetSymbol(record, shape, branchForm, whisker, straight,
                                                    directionDeg, end1, end2, layout);
               })
        .result;
}

int DuctCore_DrawTransitionShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                 int material, int kind, double directionDeg, host::Point3d& end1,
                                 host::Point3d& end2, int option1, int option2, double& rotationDeg)
{
    return duct::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::outline::kTwoEndsKept, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   duct::CurrentFittingCalculator().CalcSquareCircleGeometry(shape, kind, material,
                                                                             option1, option2, g);
               },
               [&](const duct::FittingGeometry&) {
                   // No half turn is ever added here: the kind goes to the geometry and to the
                   // fall-back, but has no say in the rotation.
                   return duct::outline::DirectionTurn(directionDeg, false);
               },
               [&] {
                   return DuctCore_DrawTransitionSymbol(record, shape, branchForm, whisker, kind,
                                                        directionDeg, end1, end2);
               })
        .result;
}

// riserOption3 is the caller's own variable and is passed straight to the calculator, so a change
// made there would reach the caller. The other options are plain values.
int DuctCore_DrawRiserDownTeeShape(host::BlockRecord& record, int shape, int branchForm,
                                   int whisker, int material, int upDown, double arm1Deg,
                                   double arm2Deg, double arm3Deg, host::Point3d& end1,
                                   host::Point3d& end2, host::Point3d& end3, double& rotationDeg,
                                   double doubleAngleDeg, int riserOption1, int riserOption2,
                                   int swhType, int& riserOption3)
{
    (void)end3;  // the riser's own leg has no connection point of the outline
    (void)DuctCore_SetTeeBranchAngle(1, upDown, arm1Deg, arm2Deg, arm3Deg);
    // A copy for the calculator alone: the rotation is taken from the three arm angles and does
    // not follow doubleAngleDeg.
    double angleDeg = doubleAngleDeg;
    return duct::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::outline::kTwoEndsKept, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   duct::CurrentFittingCalculator().CalcRiserDownTeeGeometry(
                       shape, branchForm, material, upDown, angleDeg, riserOption1, riserOption2,
                       swhType, riserOption3, g);
               },
               [&](const duct::FittingGeometry& g) {
                   return duct::RiserDownOutlineRotation(g, upDown, arm1Deg, arm2Deg, arm3Deg);
               },
               [&] {
                   // This fall-back is handed the three arm angles but no arm ends, unlike the
                   // plan tee's.
                   return DuctCore_DrawRiserTeeSymbol(record, shape, branchForm, whisker, upDown,
                                                      arm1Deg, arm2Deg, arm3Deg);
               })
        .result;
}

int DuctCore_DrawInclineDownShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                  int material, int upDown, double directionDeg,
                                  host::Point3d& end1, host::Point3d& end2, double& rotationDeg,
                                  int swhType, int inclineOption)
{
    // Worked out once, before the run, because the geometry and the rotation must start from the
    // same angle.
    const double angleDeg = DuctCore_GetInclineDownAngle(shape, upDown, directionDeg);
    // The calculator gets this copy, so nothing it does to its angle can alter the rotation
    // returned below.
    double paramAngleDeg = angleDeg;
    return duct::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::outline::kTwoEndsKept, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   duct::CurrentFittingCalculator().CalcInclineDownElbowGeometry(
                       shape, material, upDown, paramAngleDeg, swhType, inclineOption, g);
               },
               [&](const duct::FittingGeometry&) { return angleDeg; },
               [&] {
                   // The single-line symbol takes the raw direction and not the derived angle.
                   return DuctCore_DrawInclineDownSymbol(record, shape, branchForm, whisker,
                                                         directionDeg);
               })
        .result;
}
