// The double-line outlines of the route-end and level-change symbols, on the shared outline steps.
#include "tarvo/duct/symbols/level_outlines.h"

#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/detail/outline_runner.h"
#include "tarvo/duct/symbols/level_symbols.h"
#include "tarvo/duct/symbols/stand_symbols.h"
#include "tarvo/duct/symbols/symbols_45.h"
#include "tarvo/duct/symbols/tee_branch_angle.h"
#include "kxcomn/data/one_turn_steps.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {
namespace {

// The direction, turned when "UPDOWN set" and "joined onto a route" agree.
double JoinedDirection(int upDown, double directionDeg)
{
    // The comparison holds in two cases: upDown set while joining, and upDown 0 while not joining.
    // In either case a direction of 90 comes out as 270; with upDown set and no join it stays 90.
    // Testing upDown != 0 first makes every nonzero value count as set, so 2 behaves like 1.
    return outline::DirectionTurn(directionDeg, (upDown != 0) == DuctEngine().routeJoin);
}

// Works out the block rotation of the riser-up tee from three sources in falling rank: the route
// join, the tee override, then the arm angle turned by half a turn. It must run after the
// calculator has filled the geometry, because the override test reads geometry.code. The second
// arm's angle plays no part.
double RiserUpOutlineRotation(const FittingGeometry& geometry, int upDown, double a1, double a3)
{
    const DuctEngineState& engine = DuctEngine();
    // With upDown set and a1 at 270 the sum is 450, which the last step brings to 90. With upDown
    // 0 and a3 at 30 it is 210 and stays so.
    double angleDeg = upDown != 0 ? a1 + 180.0 : a3 + 180.0;
    // The join is tested before the override, so while routeJoin is set the kept override angle is
    // ignored even for a code that would take it. The join case uses the bare arm angle, half a
    // turn away from the default.
    if (engine.routeJoin)
        angleDeg = upDown != 0 ? a1 : a3;
    else if (outline::TurnsByOverride(geometry.code, false))
        angleDeg = engine.keptFitting.teeOverrideAngleDeg;
    // The override angle goes through the same reduction as the arm angles, so the caller gets one
    // form whichever source won.
    return kxcomn::OnceBelowFullTurn(angleDeg);
}

}  // namespace
}  // namespace tarvo::duct

namespace duct = tarvo::duct;

// The outline itself is given end1 and end2; end3 reaches the fall-back symbol alone. A caller
// that needs the third point must therefore put a value in it before the call.
int DuctCore_DrawRiserFitting(host::BlockRecord& record, int shape, int branchForm, int whisker,
                              int material, int upDown, double, double directionDeg,
                              host::Point3d& end1, host::Point3d& end2, host::Point3d& end3,
                              double& rotationDeg, int riserOption)
{
    // The branch angle goes into the calculation as 0 and ends with this call; neither the
    // rotation nor the fall-back reads it.
    double branchAngleDeg = 0.0;
    // The three callables are the geometry, the rotation and the fall-back, in that order. They
    // capture the parameters and locals by reference, which holds because RunOutline has finished
    // with them before this function returns.
    return duct::outline::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::outline::kTwoEndsKept, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   // upDown is not handed to this calculation; on the outline path it acts through
                   // the rotation alone.
                   duct::CurrentFittingCalculator().CalcRouteTeeGeometry(
                       shape, branchForm, material, riserOption, branchAngleDeg, g);
               },
               [&](const duct::FittingGeometry&) {
                   return duct::JoinedDirection(upDown, directionDeg);
               },
               [&] {
                   // The fall-back is given the untouched directionDeg, not the joined one, since
                   // its block keeps rotation 0 and the symbol has to carry its direction in its
                   // own lines.
                   return DuctCore_DrawRiserSymbol(record, shape, branchForm, whisker, upDown,
                                                   directionDeg, end1, end2, end3);
               })
        .result;
}

// Second name of the riser outline. It adds no step of its own, so a change to the routine above
// changes both names.
int DuctCore_DrawRouteTeeShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                               int material, int upDown, double unused, double directionDeg,
                               host::Point3d& end1, host::Point3d& end2, host::Point3d& end3,
                               double& rotationDeg, int riserOption)
{
    return DuctCore_DrawRiserFitting(record, shape, branchForm, whisker, material, upDown, unused,
                                     directionDeg, end1, end2, end3, rotationDeg, riserOption);
}

// Follows the riser outline's steps with the elbow calculation in place of the tee's. The unnamed
// double is accepted and dropped, so its value has no effect.
int DuctCore_DrawSlopeFitting(host::BlockRecord& record, int shape, int branchForm, int whisker,
                              int material, int upDown, double, double directionDeg,
                              host::Point3d& end1, host::Point3d& end2, double& rotationDeg)
{
    // The slope elbow's option tells the falling one from the rising one, as its writer's does.
    const int elbowOption = upDown != 0 ? 1 : 0;
    return duct::outline::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::outline::kTwoEndsKept, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   // upDown goes in as the caller gave it, while elbowOption is brought to 0 or 1:
                   // for upDown 2 the call receives 2 and 1. The slope builder derives the option
                   // it writes by the same test, and the two must stay alike for the drawn elbow
                   // and its stored parameters to agree.
                   duct::CurrentFittingCalculator().CalcElbowGeometryEx(shape, material, upDown,
                                                                        elbowOption, g);
               },
               [&](const duct::FittingGeometry&) {
                   return duct::JoinedDirection(upDown, directionDeg);
               },
               [&] {
                   return DuctCore_DrawSlopeSymbol(record, shape, branchForm, whisker, upDown,
                                                   directionDeg, end1, end2);
               })
        .result;
}

int DuctCore_DrawElbowShapeEx(host::BlockRecord& record, int shape, int branchForm, int whisker,
                              int material, int upDown, double unused, double directionDeg,
                              host::Point3d& end1, host::Point3d& end2, double& rotationDeg)
{
    return DuctCore_DrawSlopeFitting(record, shape, branchForm, whisker, material, upDown, unused,
                                     directionDeg, end1, end2, rotationDeg);
}

// The branch angle is set before the outline steps start, and its result is dropped, so drawing
// goes on whatever it returns. Keep that order: the calculator runs inside RunOutline, after the
// setting.
int DuctCore_DrawRiserUpFitting(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                int material, int upDown, double arm1Deg, double arm2Deg,
                                double arm3Deg, host::Point3d& end1, host::Point3d& end2,
                                host::Point3d& end3, double& rotationDeg, double doubleAngleDeg,
                                int riserOption1, int riserOption2, int swhType, int& riserOption3)
{
    (void)end3;  // the riser's own leg has no connection point of the outline
    (void)DuctCore_SetTeeBranchAngle(0, upDown, arm1Deg, arm2Deg, arm3Deg);
    // A local copy goes to the calculator; whatever becomes of it there does not reach the caller,
    // who passed the angle by value.
    double angleDeg = doubleAngleDeg;
    return duct::outline::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::outline::kTwoEndsKept, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   // riserOption3 is the caller's own variable, passed on by reference. The
                   // riser-up builder hands that same variable to its parameter writer afterwards,
                   // so a value changed here would be the one written.
                   duct::CurrentFittingCalculator().CalcRiserUpTeeGeometry(
                       shape, branchForm, material, upDown, angleDeg, riserOption1, riserOption2,
                       swhType, riserOption3, g);
               },
               [&](const duct::FittingGeometry& g) {
                   // g is already filled at this point, which the override test on its code relies
                   // on.
                   return duct::RiserUpOutlineRotation(g, upDown, arm1Deg, arm3Deg);
               },
               [&] {
                   // This fall-back is given the three arm angles and no end points, while the
                   // other fall-backs here receive the ends by reference.
                   return DuctCore_DrawRiserTeeSymbol(record, shape, branchForm, whisker, upDown,
                                                      arm1Deg, arm2Deg, arm3Deg);
               })
        .result;
}

int DuctCore_DrawRiserUpTeeShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                 int material, int upDown, double arm1Deg, double arm2Deg,
                                 double arm3Deg, host::Point3d& end1, host::Point3d& end2,
                                 host::Point3d& end3, double& rotationDeg, double doubleAngleDeg,
                                 int riserOption1, int riserOption2, int swhType, int& riserOption3)
{
    return DuctCore_DrawRiserUpFitting(
        record, shape, branchForm, whisker, material, upDown, arm1Deg, arm2Deg, arm3Deg, end1, end2,
        end3, rotationDeg, doubleAngleDeg, riserOption1, riserOption2, swhType, riserOption3);
}

// The angle is found once, before the outline steps, and serves both as input to the calculation
// and as the block's rotation.
int DuctCore_DrawInclineUpFitting(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                  int material, int upDown, double directionDeg,
                                  host::Point3d& end1, host::Point3d& end2, double& rotationDeg,
                                  int swhType, int inclineOption)
{
    const double angleDeg = DuctCore_GetInclineUpAngle(shape, upDown, directionDeg);
    // The calculator gets this copy and the rotation is taken from the const angle above, so the
    // block's rotation cannot change during the calculation.
    double paramAngleDeg = angleDeg;
    return duct::outline::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::outline::kTwoEndsKept, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   duct::CurrentFittingCalculator().CalcInclineUpElbowGeometry(
                       shape, material, upDown, paramAngleDeg, swhType, inclineOption, g);
               },
               [&](const duct::FittingGeometry&) { return angleDeg; },
               [&] {
                   // The symbol takes the plain directionDeg; the incline angle belongs to the
                   // outline path.
                   return DuctCore_DrawInclineSymbol(record, shape, branchForm, whisker,
                                                     directionDeg, end1, end2);
               })
        .result;
}

int DuctCore_DrawInclineUpShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                int material, int upDown, double directionDeg, host::Point3d& end1,
                                host::Point3d& end2, double& rotationDeg, int swhType,
                                int inclineOption)
{
    return DuctCore_DrawInclineUpFitting(record, shape, branchForm, whisker, material, upDown,
                                         directionDeg, end1, end2, rotationDeg, swhType,
                                         inclineOption);
}

// Here swingNo and both arm angles shape the geometry itself, so the block is not turned as well:
// a rotation on top would count the arm directions twice.
int DuctCore_Draw45Fitting(host::BlockRecord& record, int shape, int branchForm, int whisker,
                           int material, int upDown, int swingNo, double arm1Deg, double arm2Deg,
                           host::Point3d& end1, host::Point3d& end2, double& rotationDeg,
                           int swhType)
{
    // Goes in as 0 and is not read again after the calculation.
    double doubleAngleDeg = 0.0;
    return duct::outline::RunOutline(
               record, {&end1, &end2, nullptr, nullptr}, duct::outline::kTwoEndsKept, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   duct::CurrentFittingCalculator().Calc45ElbowGeometry(
                       shape, branchForm, material, upDown, swingNo, arm1Deg, arm2Deg,
                       doubleAngleDeg, swhType, g);
               },
               [](const duct::FittingGeometry&) { return 0.0; },
               [&] {
                   return DuctCore_Draw45Symbol(record, shape, branchForm, whisker, upDown, swingNo,
                                                arm1Deg, arm2Deg, end1, end2);
               })
        .result;
}

int DuctCore_DrawRB45LShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                            int material, int upDown, int swingNo, double arm1Deg, double arm2Deg,
                            host::Point3d& end1, host::Point3d& end2, double& rotationDeg,
                            int swhType)
{
    return DuctCore_Draw45Fitting(record, shape, branchForm, whisker, material, upDown, swingNo,
                                  arm1Deg, arm2Deg, end1, end2, rotationDeg, swhType);
}

// Unlike the other outlines here, this one offers end3 to the outline steps. The end count kept is
// still two, so the third point is optional: when the outline marks no third connection point, the
// caller's value stays.
int DuctCore_Draw45TeeFitting(host::BlockRecord& record, int shape, int branchForm, int whisker,
                              int material, int upDown, int swingNo, double arm1Deg, double arm2Deg,
                              double arm3Deg, host::Point3d& end1, host::Point3d& end2,
                              host::Point3d& end3, double& rotationDeg, int swhType)
{
    return duct::outline::RunOutline(
               record, {&end1, &end2, &end3, nullptr}, duct::outline::kTwoEndsKept, rotationDeg,
               [&](duct::FittingGeometry& g) {
                   duct::CurrentFittingCalculator().CalcXTeeGeometry(shape, branchForm, material,
                                                                     upDown, swingNo, arm1Deg,
                                                                     arm2Deg, arm3Deg, swhType, g);
               },
               [](const duct::FittingGeometry& g) {
                   // The rotation comes out of the calculation, not from a parameter, so it can
                   // only be read once g is filled. An angle of 405 becomes 45.
                   return kxcomn::OnceBelowFullTurn(g.doubleLineAngleDeg);
               },
               [&] {
                   return DuctCore_Draw45TeeSymbol(record, shape, branchForm, whisker, upDown,
                                                   swingNo, arm1Deg, arm2Deg, arm3Deg, end1, end2,
                                                   end3);
               })
        .result;
}

// Second name of the 45-degree tee outline, passing its arguments on in the same order.
int DuctCore_DrawXTeeShape(host::BlockRecord& record, int shape, int branchForm, int whisker,
                           int material, int upDown, int swingNo, double arm1Deg, double arm2Deg,
                           double arm3Deg, host::Point3d& end1, host::Point3d& end2,
                           host::Point3d& end3, double& rotationDeg, int swhType)
{
    return DuctCore_Draw45TeeFitting(record, shape, branchForm, whisker, material, upDown, swingNo,
                                     arm1Deg, arm2Deg, arm3Deg, end1, end2, end3, rotationDeg,
                                     swhType);
}
