// The regenerators of the elbows: the plan elbow, the rise elbow, the riser-up elbow and the
// 45-degree elbow.
#include "kxcomn/data/one_turn_steps.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/plan/elbow45_symbols.h"
#include "tarvo/duct/plan/fitting_block_regen.h"
#include "tarvo/duct/plan/fitting_regen_steps.h"
#include "tarvo/duct/plan/riser_elbow_symbols.h"
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"
#include "tarvo/duct/plan/simple_elbow.h"

#include "host/db/block_record.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace {

using host::Point3d;
using namespace tarvo::duct;
using namespace tarvo::duct::plan;

// Elbows leaving a riser face the arm when the up/down flag is set and away from it otherwise.
double FacingArm(int upDown, double armDeg)
{
    // With the flag clear the sum can pass a full turn: an arm at 270 gives 450, which is why the
    // result goes through OnceBelowFullTurn.
    return kxcomn::OnceBelowFullTurn(upDown != 0 ? armDeg : armDeg + 180.0);
}

}  // namespace

// Unlike the other elbows here, this one leaves the block's base point alone, turns its ends about
// the corner instead of the origin, and passes on the status of whichever path ran, refill or
// drawing.
int DuctCore_RegenElbowBlock(host::BlockRecord& record, int shape, int material, int tickFlag,
                             const Point3d& corner, double arm1Deg, double arm2Deg, Point3d& end1,
                             Point3d& end2, double& rotationDeg)
{
    // Pointers to the caller's own variables, so the read-back writes straight into them: end1
    // takes the first connection point and end2 the second. If the refilled block holds fewer than
    // two, both keep their incoming values and are not turned.
    Point3d* const ends[] = {&end1, &end2};
    return RegenerateBlock(
               record, {ends, corner}, rotationDeg,
               [&](FittingGeometry& geometry) {
                   CurrentFittingCalculator().CalcElbowGeometry(shape, material, arm1Deg, arm2Deg,
                                                                geometry);
               },
               [](const FittingGeometry& geometry) {
                   // Runs after the refill but before the groups are freed, so the geometry is
                   // still whole here. The angle comes from the calculator, not from either arm.
                   return kxcomn::OnceBelowFullTurn(geometry.doubleLineAngleDeg);
               },
               [&] {
                   // Reached only when the calculator gives no groups. rotationDeg is then already
                   // 0 and no turn follows, so the ends stay as this call leaves them.
                   return DuctCore_DrawSimpleElbow(record, tickFlag, corner, arm1Deg, arm2Deg, end1,
                                                   end2);
               })
        .status;
}

// The result is 0 on both paths, because RegenerateAboutOrigin drops the status of the refill and
// of the drawer. Callers learn the outcome from the ends and rotationDeg.
int DuctCore_RegenRiserElbowBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                  int material, int upDown, int elbowOption, double armDeg,
                                  Point3d& first, Point3d& second, double& rotationDeg)
{
    Point3d* const ends[] = {&first, &second};
    // The base point is reset before the calculator runs, so the drawn symbol starts from (0, 0,
    // 0) just as the refilled one does.
    RegenerateAboutOrigin(
        record, ends, rotationDeg,
        [&](FittingGeometry& geometry) {
            CurrentFittingCalculator().CalcElbowGeometryAlt(shape, material, upDown, elbowOption,
                                                            geometry);
        },
        [&](const FittingGeometry&) { return FacingArm(upDown, armDeg); },
        [&] {
            // The drawer gets armDeg and upDown themselves, since the angle from FacingArm is
            // worked out only when groups exist.
            return DuctCore_RefitRiserElbowSymbol(record, shape, branchForm, whisker, upDown,
                                                  armDeg, first, second);
        });
    return 0;
}

// The three options reach only the calculator, while shapeCode and endTick reach only the drawer,
// so a change to one set affects one path alone. upDown is used just on the calculated path.
int DuctCore_RegenInclineElbowBlock(host::BlockRecord& record, int shape, const wchar_t* shapeCode,
                                    int endTick, int firstOption, int upDown, double armDeg,
                                    Point3d& first, Point3d& second, double& rotationDeg,
                                    int secondOption, int thirdOption)
{
    Point3d* const ends[] = {&first, &second};
    RegenerateAboutOrigin(
        record, ends, rotationDeg,
        [&](FittingGeometry& geometry) {
            // A copy, so that armDeg stays the same for the rotation and the drawer, which read it
            // later, whatever the calculator does with its argument.
            double paramAngleDeg = armDeg;
            CurrentFittingCalculator().CalcInclineUpElbowGeometry(
                shape, firstOption, upDown, paramAngleDeg, secondOption, thirdOption, geometry);
        },
        [&](const FittingGeometry&) { return FacingArm(upDown, armDeg); },
        [&] {
            return DuctCore_DrawRiserUpElbowSymbol(record, shape, shapeCode, endTick, armDeg, first,
                                                   second);
        });
    return 0;
}

// upDown chooses the arm that sets the rotation: with arms at 30 and 75, a nonzero flag gives 30
// and zero gives 75. An arm of 405 would be reported as 405.
int DuctCore_Regen45ElbowBlock(host::BlockRecord& record, int shape, const wchar_t* shapeCode,
                               int endTick, int upDown, int swingNo, int material, double arm1Deg,
                               double arm2Deg, Point3d& first, Point3d& second, double& rotationDeg,
                               int swhType)
{
    Point3d* const ends[] = {&first, &second};
    RegenerateAboutOrigin(
        record, ends, rotationDeg,
        [&](FittingGeometry& geometry) {
            // No elbow is being inserted here, so the calculator takes its own angle.
            double insertingAngleDeg = 0.0;
            // material and swhType matter only here; the drawer below takes neither.
            CurrentFittingCalculator().Calc45ElbowGeometry(shape, 0, material, upDown, swingNo,
                                                           arm1Deg, arm2Deg, insertingAngleDeg,
                                                           swhType, geometry);
        },
        // Kept as chosen, not brought below a full turn, as the elbow's parameter list keeps it.
        [&](const FittingGeometry&) { return upDown != 0 ? arm1Deg : arm2Deg; },
        [&] {
            // Both arm angles are handed over, so the drawer does not depend on the choice made
            // for the rotation.
            return DuctCore_Draw45ElbowSymbol(record, shape, shapeCode, endTick, upDown, swingNo,
                                              arm1Deg, arm2Deg, first, second, nullptr,
                                              host::ObjectId());
        });
    return 0;
}
