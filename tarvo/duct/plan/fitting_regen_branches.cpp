// The regenerators of the branch fittings: the tee, the cross, the riser tees turning down and
// up, and the riser fitting of a route.
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/one_turn_steps.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/plan/cross_block_arms.h"
#include "tarvo/duct/plan/fitting_block_regen.h"
#include "tarvo/duct/plan/fitting_regen_steps.h"
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"
#include "tarvo/duct/plan/tee_block_arms.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

using host::Point3d;
using namespace tarvo::duct;
using namespace tarvo::duct::plan;

// The tee's calculator draws it in plan.
constexpr int kPlanType = 1;

// The tee's shape program numbers its connection points run end, branch, other run end.
constexpr std::array<std::size_t, 3> kTeePointOrder{0, 2, 1};

// Copies angles as well as points. Both arrays must hold at least count elements, as nothing here
// checks it.
template <typename T>
void CopyEnds(const T* from, T* to, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        to[i] = from[i];
}

// The route riser's rotation: away from the arm for branch form 0; otherwise the side the
// calculator chose decides (4 along the arm, 3 away from it) and any other keeps the caller's.
double RouteTeeRotation(int branchForm, int side, double armDeg, double givenRotationDeg)
{
    // The starting value is the result for a side other than 3 or 4, unless the branch form is 0.
    double angleDeg = givenRotationDeg;
    // Branch form 0 is tested first and so wins over side 4. With armDeg 200 it gives 380, which
    // the return brings to 20; side 4 with another branch form gives 200.
    if (branchForm == 0 || side == 3)
        angleDeg = armDeg + 180.0;
    else if (side == 4)
        angleDeg = armDeg;
    return KXComn_AngleAptitude(DuctCore_Round3(angleDeg));
}

// The riser tees: the calculator of the way, then the rotation the way takes from the arms.
enum class RiserWay { Down, Up };

// The arguments both riser tees take, in their order.
struct RiserTeeArgs {
    // The members are filled by position from braced lists, and neighbouring ints can be swapped
    // without a compile error. Here upDown comes before material, while the calculators take
    // material first.
    int shape, branchForm, whisker, upDown, material;
    double armDeg[3];
    int riserOption1, riserOption2, swhType;
};

// Hands three steps to RegenerateAboutOrigin: the calculator call, the rotation used when groups
// came back, and the plan drawer used when none did. The lambdas capture by reference, so the
// drawer writes straight into the caller's points.
void RegenRiserTee(RiserWay way, host::BlockRecord& record, const RiserTeeArgs& a, Point3d& first,
                   Point3d& second, Point3d& third, double& rotationDeg, int& riserOption3)
{
    // Only two ends are read back from the groups. third is written by the plan drawer alone and
    // otherwise keeps the caller's value.
    Point3d* const ends[] = {&first, &second};
    RegenerateAboutOrigin(
        record, ends, rotationDeg,
        [&](FittingGeometry& geometry) {
            FittingCalculator& calculator = CurrentFittingCalculator();
            // A local copy goes to the calculator, so nothing it does to this argument reaches the
            // caller's rotationDeg; the rotation comes from the arms in the next step.
            // riserOption3, in contrast, is the caller's own variable.
            double doubleAngleDeg = rotationDeg;
            if (way == RiserWay::Down)
                calculator.CalcRiserDownTeeGeometry(a.shape, a.branchForm, a.material, a.upDown,
                                                    doubleAngleDeg, a.riserOption1, a.riserOption2,
                                                    a.swhType, riserOption3, geometry);
            else
                calculator.CalcRiserUpTeeGeometry(a.shape, a.branchForm, a.material, a.upDown,
                                                  doubleAngleDeg, a.riserOption1, a.riserOption2,
                                                  a.swhType, riserOption3, geometry);
        },
        [&](const FittingGeometry&) {
            // Down: the branch arm when the first flag is set, else away from the first arm; up
            // the other way round.
            const bool set = a.upDown != 0;
            // With arms 0, 180 and 90, down gives 90 when upDown is set and 0 + 180 = 180 when
            // clear; up gives 0 when set and 90 + 180 = 270 when clear.
            const double angleDeg = way == RiserWay::Down
                                        ? (set ? a.armDeg[2] : a.armDeg[0] + 180.0)
                                        : (set ? a.armDeg[0] : a.armDeg[2] + 180.0);
            // For an arm below 360 the sum stays below 540, so taking off one full turn is enough:
            // 270 + 180 = 450 becomes 90.
            return kxcomn::OnceBelowFullTurn(angleDeg);
        },
        [&] {
            if (way == RiserWay::Down)
                return DuctCore_DrawSimpleRiserDownTee(
                    record, a.shape, a.branchForm, a.whisker, a.upDown, a.armDeg[0], a.armDeg[1],
                    a.armDeg[2], first, second, third, nullptr, L"");
            return DuctCore_DrawSimpleRiserUpTee(record, a.shape, a.branchForm, a.whisker, a.upDown,
                                                 a.armDeg[0], a.armDeg[1], a.armDeg[2], first,
                                                 second, third, nullptr, L"");
        });
}

}  // namespace

// Runs the calculator once and then takes one of two paths. Without groups the arm reshaper fills
// both point arrays; with groups the ends are read back, turned, matched to the arms and copied to
// outputs.
int DuctCore_RegenTeeBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                           int material, const Point3d& base, const double (&armDeg)[3],
                           Point3d (&armEnds)[3], Point3d (&outputs)[3], double& rotationDeg,
                           int teeOption1, int teeOption2, int teeOption3, int gapMode)
{
    // A working copy, since armDeg is const. The calculator gets these variables, and both the
    // reshaper and the leg sorting use them afterwards, so all of them work with the same angles.
    double arms[3] = {armDeg[0], armDeg[1], armDeg[2]};
    FittingGeometry geometry;
    // Declared after geometry and so destroyed before it. The groups are freed on either return,
    // but only after the refill has used them.
    GeometryGroupsGuard freeGroups(geometry);
    CurrentFittingCalculator().CalcTeeGeometry(shape, branchForm, material, kPlanType, arms[0],
                                               arms[1], arms[2], teeOption1, teeOption2, teeOption3,
                                               geometry);
    if (geometry.groups == nullptr) {
        rotationDeg = 0.0;
        TeeArmsRequest request;
        // The reshaper's shape code is branchForm, not shape; shape goes only to the calculator.
        request.shapeCode = branchForm;
        request.whisker = whisker;
        // The request holds a pointer to the caller's base, which stays valid because the request
        // is used only within this call.
        request.base = &base;
        request.gapMode = gapMode;
        CopyEnds(arms, request.armDeg, 3);
        return DuctCore_UpdateTeeBlockArms(record, request, armEnds, outputs);
    }
    Point3d* const ends[] = {&armEnds[0], &armEnds[1], &armEnds[2]};
    bool endsRead = false;
    // The order {0, 2, 1} puts the calculator's second point, the branch, into armEnds[2] and its
    // third, the other run end, into armEnds[1].
    const int status = RefillAndReadEnds(record, geometry.groups, kTeePointOrder, ends, endsRead);
    rotationDeg = kxcomn::OnceBelowFullTurn(geometry.doubleLineAngleDeg);
    // The turn must come before the sorting: the sorting compares each end's direction from base
    // with the arm angles, and the ends match those directions only once turned.
    TurnEnds(ends, base, rotationDeg);
    (void)DuctCore_SortLegsByAngle(3, arms[0], arms[1], arms[2], 0.0, base, ends[0], ends[1],
                                   ends[2], nullptr);
    // Copied last, so that outputs holds the turned ends in their final arm slots.
    CopyEnds(armEnds, outputs, 3);
    return status;
}

// Follows the same two paths as the tee, but through RegenerateBlock. The points are read in their
// own order, so no matching to the arms follows.
int DuctCore_RegenCrossBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                             int material, const Point3d& base, const double (&armDeg)[4],
                             Point3d (&armEnds)[4], Point3d (&outputs)[4], double& rotationDeg)
{
    double arms[4] = {armDeg[0], armDeg[1], armDeg[2], armDeg[3]};
    Point3d* const ends[] = {&armEnds[0], &armEnds[1], &armEnds[2], &armEnds[3]};
    // The ends are turned about base here, not about the block origin as for the riser fittings.
    const RegenOutcome outcome = RegenerateBlock(
        record, {ends, base}, rotationDeg,
        [&](FittingGeometry& geometry) {
            CurrentFittingCalculator().CalcCrossGeometry(shape, branchForm, material, arms[0],
                                                         arms[1], arms[2], arms[3], geometry);
        },
        [](const FittingGeometry& geometry) {
            return kxcomn::OnceBelowFullTurn(geometry.doubleLineAngleDeg);
        },
        [&] {
            CrossArmsRequest request;
            request.shapeCode = branchForm;
            request.whisker = whisker;
            request.base = base;
            // The copy the calculator was given is used here too, not armDeg, so the reshaper sees
            // any change the calculator made to it.
            CopyEnds(arms, request.armDeg, 4);
            return DuctCore_UpdateCrossBlockArms(record, request, armEnds, outputs);
        });
    // Without groups the reshaper has already written outputs itself, and copying armEnds over
    // them would lose its separate values.
    if (outcome.fromGroups)
        CopyEnds(armEnds, outputs, 4);
    return outcome.status;
}

int DuctCore_RegenRiserDownTeeBlock(host::BlockRecord& record, int shape, int branchForm,
                                    int whisker, int upDown, int material, double arm1Deg,
                                    double arm2Deg, double arm3Deg, Point3d& first, Point3d& second,
                                    Point3d& third, double& rotationDeg, int riserOption1,
                                    int riserOption2, int swhType, int& riserOption3)
{
    // The list follows the member order of RiserTeeArgs, with upDown before material as in this
    // function's own parameters.
    RegenRiserTee(RiserWay::Down, record,
                  {shape,
                   branchForm,
                   whisker,
                   upDown,
                   material,
                   {arm1Deg, arm2Deg, arm3Deg},
                   riserOption1,
                   riserOption2,
                   swhType},
                  first, second, third, rotationDeg, riserOption3);
    // The result is 0 on both paths; the status of the refill or the drawer is not passed on.
    return 0;
}

int DuctCore_RegenRiserUpTeeBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                  int upDown, int material, double arm1Deg, double arm2Deg,
                                  double arm3Deg, Point3d& first, Point3d& second, Point3d& third,
                                  double& rotationDeg, int riserOption1, int riserOption2,
                                  int swhType, int& riserOption3)
{
    // Differs from the down tee only in the way, which selects the calculator, the arm that gives
    // the rotation and the plan drawer.
    RegenRiserTee(RiserWay::Up, record,
                  {shape,
                   branchForm,
                   whisker,
                   upDown,
                   material,
                   {arm1Deg, arm2Deg, arm3Deg},
                   riserOption1,
                   riserOption2,
                   swhType},
                  first, second, third, rotationDeg, riserOption3);
    return 0;
}

int DuctCore_RegenRouteTeeBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                int material, int upDown, double armDeg, Point3d& first,
                                Point3d& second, Point3d& third, double& rotationDeg,
                                int riserOption)
{
    // Saved first because rotationDeg is also the output. Both the calculator's angle and the
    // rotation for an undecided side need the value the caller passed in.
    const double givenRotationDeg = rotationDeg;
    // Unlike the two riser tees above, all three points are read back from the groups here.
    Point3d* const ends[] = {&first, &second, &third};
    RegenerateAboutOrigin(
        record, ends, rotationDeg,
        [&](FittingGeometry& geometry) {
            // The sign of the difference is dropped: arm 30 with rotation 90 gives 60, as does arm
            // 90 with rotation 30.
            double branchAngleDeg =
                KXComn_AngleAptitude(DuctCore_Round3(std::fabs(armDeg - givenRotationDeg)));
            geometry.result = 0;  // no side chosen by the caller
            CurrentFittingCalculator().CalcRouteTeeGeometry(shape, branchForm, material,
                                                            riserOption, branchAngleDeg, geometry);
        },
        [&](const FittingGeometry& geometry) {
            // result now holds the side the calculator answered. It is used only when groups came
            // back, and the saved rotation stands in when the side decides nothing.
            return RouteTeeRotation(branchForm, geometry.result, armDeg, givenRotationDeg);
        },
        [&] {
            return DuctCore_RefitRiserTeeSymbol(record, shape, branchForm, whisker, upDown, armDeg,
                                                first, second, third);
        });
    return 0;
}
