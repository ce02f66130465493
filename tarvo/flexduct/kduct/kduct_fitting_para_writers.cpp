// The flexible-duct parameter writers of the elbows, tees, the cross, the vertical and incline
// elbows and the riser tees.
#include "tarvo/flexduct/kduct/kduct_para_writers.h"

#include "tarvo/common/resources.h"
#include "tarvo/flexduct/kduct/kduct_para_layouts.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/base/text.h"

namespace tarvo::duct::flex {
namespace {

namespace res = tarvo::res;

// The incline elbows face away from their arm when the route's start is joined to a part and the
// elbow is rectangular and rises, or otherwise when it does not rise.
bool InclineFacesAway(int shape, int upDown)
{
    // The exception needs both conditions, so a round elbow on a joined start follows the general
    // rule below. For a rectangular elbow that rises, the answer is true with the start joined and
    // false without.
    if (KDuctEngine().startConnected != 0 && shape != 0)
        return upDown != 0;
    return upDown == 0;
}

// Common body of the rising and dropping incline elbows; down picks the calculator family and the
// program name, and everything else is shared. The order is fixed: the calculator fills io first,
// then the header values are built, and both go to the writer, whose result is returned.
int WriteIncline(bool down, int shape, int direct, int whisker, int material, int upDown,
                 double arm1Deg, double& arg10, int swhType, int update, int option)
{
    ParaCalcArgs args = ParaArgs(shape, direct, material);
    args.upDown = upDown;
    args.swhType = swhType;
    args.option1 = option;
    ParaFitting io;
    // arg10 goes in as the calculator's starting angle and comes back as whatever the calculator
    // leaves there. That angle is not the one put in the header, which is derived from arm1Deg
    // below.
    io.angleDeg = arg10;
    RunParaCalculator(down ? ParaFamily::InclineDown : ParaFamily::InclineUp, args, io);
    arg10 = io.angleDeg;
    // An elbow facing away from an arm at 270 gives 450, which one turn less brings to 90.
    const double angle = OnceBelow360(InclineFacesAway(shape, upDown) ? arm1Deg + 180.0 : arm1Deg);
    HeaderValues values = FlexStartValues(
        shape, res::kPartRectRiseElbow, res::kPartRoundRiseElbow,
        down ? res::kSingleProgramDropElbow : res::kSingleProgramRiseElbow, direct, whisker);
    values.armDeg[0] = arm1Deg;
    values.upDown = upDown;
    values.swhType = swhType;
    // The leg is taken for a 90 degree bend whatever the angle in arg10; the swing elbow asks for
    // 45 instead.
    values.armLength = FlexBendLeg(90.0);
    values.material = material;
    values.doubleAngleDeg = RoundedAngle(angle);
    return WriteFlexPara(layout::kRiseRows, layout::kRiseElbowCodes, values, io, update);
}

// Picks the direction recorded for a riser tee. Rising tees use the arms alone and ignore both the
// code and givenDeg; dropping tees use the arms only for the one code tested below and otherwise
// keep the angle given.
double RiserTeeAngle(bool down, const std::wstring& code, int upDown, const double (&arms)[3],
                     double givenDeg)
{
    if (!down)
        return OnceBelow360(upDown != 0 ? arms[0] : arms[2] + 180.0);
    if (!host::EqualCaseless(code, L"LJD440"))
        return givenDeg;
    // Not brought below 360: ARM3 + 180 may be written as 360 or more.
    if (KDuctEngine().startConnected == 0)
        return upDown != 0 ? arms[0] : arms[1];
    // With a joined start and a nonzero upDown, an arm 3 of 200 gives 380 here.
    return upDown != 0 ? arms[2] + 180.0 : arms[0];
}

// Common body of both riser tees. The calculator's code decides which record is written, a real
// tee or an elbow, so the part names, the arms, the rows and the codes must all follow the same
// elbowForm choice.
int WriteRiserTee(bool down, int shape, int direct, int whisker, int upDown, int material,
                  const double (&arms)[3], double arg13, int option1, int option2, int swhType,
                  int update, int& riserOption)
{
    ParaCalcArgs args = ParaArgs(shape, direct, material);
    args.upDown = upDown;
    args.swhType = swhType;
    args.option1 = option1;
    args.option2 = option2;
    ParaFitting io;
    io.angleDeg = arg13;
    // The option goes in as the caller's choice and is handed back after the run, so the caller
    // must set it before the call.
    io.riserOption = riserOption;
    RunParaCalculator(down ? ParaFamily::RiserDownTee : ParaFamily::RiserUpTee, args, io);
    riserOption = io.riserOption;
    // Has to follow the calculator, which supplies io.code. The angle passed is the caller's arg13
    // and not io.angleDeg, so a change the calculator makes to the angle does not reach the
    // header.
    const double angle = RiserTeeAngle(down, io.code, upDown, arms, arg13);
    // The test holds for both directions: such a rising fitting gets the rise elbow's program name
    // and a dropping one the drop elbow's.
    const bool elbowForm = host::EqualCaseless(io.code, L"LJD420");
    HeaderValues values =
        elbowForm
            ? FlexStartValues(shape, res::kPartRectRiseElbow, res::kPartRoundRiseElbow,
                              down ? res::kSingleProgramDropElbow : res::kSingleProgramRiseElbow,
                              direct, whisker)
            : FlexStartValues(shape, res::kPartRectRiserTee, res::kPartRoundRiserTee,
                              down ? res::kSingleProgramDropTee : res::kSingleProgramRiseTee,
                              direct, whisker);
    values.upDown = upDown;
    values.material = material;
    values.doubleAngleDeg = RoundedAngle(angle);
    if (elbowForm) {
        // The elbow record carries one arm, the tee's third, in the first slot. The switch type is
        // set only for the tee record further down.
        values.armDeg[0] = arms[2];
        return WriteFlexPara(layout::kRiseRows, layout::kRiserTeeElbowCodes, values, io, update);
    }
    values.armDeg[0] = arms[0];
    values.armDeg[1] = arms[1];
    values.armDeg[2] = arms[2];
    values.swhType = swhType;
    return WriteFlexPara(layout::kRiserTeeRows, layout::kRiserTeeCodes, values, io, update);
}

}  // namespace
}  // namespace tarvo::duct::flex

namespace flex = tarvo::duct::flex;
namespace layout = tarvo::duct::flex::layout;
namespace res = tarvo::res;

// Writes the tee in three steps the other writers share: run the family's calculator, build the
// header from its results, then write rows and codes. The unnamed parameters, among them the
// object id, have no influence on the record.
int KDuctCore_WriteBranchPara(host::ObjectId, int shape, int direct, int whisker, int material,
                              double arm1Deg, double arm2Deg, double arm3Deg, double, double,
                              double, double, int teeOption1, int teeOption2, int update)
{
    flex::ParaCalcArgs args = flex::ParaArgs(shape, direct, material);
    args.option1 = teeOption1;
    args.option2 = teeOption2;
    flex::ParaFitting io;
    io.armDeg[0] = arm1Deg;
    io.armDeg[1] = arm2Deg;
    io.armDeg[2] = arm3Deg;
    flex::RunParaCalculator(flex::ParaFamily::Tee, args, io);
    tarvo::duct::HeaderValues values = flex::FlexStartValues(
        shape, res::kPartRectTee, res::kPartRoundTee, res::kSingleProgramTee, direct, whisker);
    // The arms are read back from io rather than from the parameters, so the header agrees with
    // what the calculator left there, should it reorder or adjust them.
    for (int i = 0; i < 3; ++i)
        values.armDeg[i] = io.armDeg[i];
    values.material = material;
    values.doubleAngleDeg = flex::RoundedAngle(io.angleDeg);
    return flex::WriteFlexPara(layout::kTeeRows, layout::kBranchCodes, values, io, update);
}

// Same course as KDuctCore_WriteBranchPara with four arms, but the calculator gets no tee options.
// The arms and the angle in the header are both the calculator's.
int KDuctCore_WriteFourWayPara(host::ObjectId, int shape, int direct, int whisker, int material,
                               double arm1Deg, double arm2Deg, double arm3Deg, double arm4Deg,
                               double, double, double, double, double, int update)
{
    flex::ParaFitting io;
    io.armDeg[0] = arm1Deg;
    io.armDeg[1] = arm2Deg;
    io.armDeg[2] = arm3Deg;
    io.armDeg[3] = arm4Deg;
    flex::RunParaCalculator(flex::ParaFamily::Cross, flex::ParaArgs(shape, direct, material), io);
    tarvo::duct::HeaderValues values = flex::FlexStartValues(
        shape, res::kPartRectCross, res::kPartRoundCross, res::kSingleProgramCross, direct,
        whisker);
    for (int i = 0; i < 4; ++i)
        values.armDeg[i] = io.armDeg[i];
    values.material = material;
    values.doubleAngleDeg = flex::RoundedAngle(io.angleDeg);
    return flex::WriteFlexPara(layout::kCrossRows, layout::kCrossCodes, values, io, update);
}

// Two-arm form of the same course: only the first two arm slots are filled, before the run and in
// the header, and the direction is the calculator's.
int KDuctCore_WritePlainElbowPara(host::ObjectId, int shape, int direct, int whisker,
                                  int material, double arm1Deg, double arm2Deg, double, double,
                                  double, int update)
{
    flex::ParaFitting io;
    io.armDeg[0] = arm1Deg;
    io.armDeg[1] = arm2Deg;
    flex::RunParaCalculator(flex::ParaFamily::Elbow, flex::ParaArgs(shape, direct, material), io);
    tarvo::duct::HeaderValues values = flex::FlexStartValues(
        shape, res::kPartRectElbow, res::kPartRoundElbow, res::kSingleProgramElbow, direct,
        whisker);
    values.armDeg[0] = io.armDeg[0];
    values.armDeg[1] = io.armDeg[1];
    values.material = material;
    values.doubleAngleDeg = flex::RoundedAngle(io.angleDeg);
    return flex::WriteFlexPara(layout::kTwoArmRows, layout::kPlainElbowCodes, values, io,
                               update);
}

// Unlike the plain elbow, this one gives the calculator no arm angles, and its direction comes
// from arm1Deg instead of io.angleDeg.
int KDuctCore_WriteElbowPara(host::ObjectId, int shape, int direct, int whisker, int material,
                             int upDown, int secondFlag, double arm1Deg, double, double, double,
                             int update)
{
    flex::ParaCalcArgs args = flex::ParaArgs(shape, direct, material);
    args.upDown = upDown;
    args.option1 = secondFlag;
    flex::ParaFitting io;
    flex::RunParaCalculator(flex::ParaFamily::ElbowAlt, args, io);
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectRiseElbow, res::kPartRoundRiseElbow,
                              res::kSingleProgramRiseElbow, direct, whisker);
    // Both slots take the same arm, since the elbow lies along a single direction in plan.
    values.armDeg[0] = values.armDeg[1] = arm1Deg;
    values.upDown = upDown;
    values.material = material;
    // Same choice as the general incline rule, without its exception for a joined start: an arm at
    // 90 gives 90 when upDown is nonzero and 270 when it is 0.
    values.doubleAngleDeg =
        flex::RoundedAngle(flex::OnceBelow360(upDown != 0 ? arm1Deg : arm1Deg + 180.0));
    return flex::WriteFlexPara(layout::kRiseRows, layout::kRiseElbowCodes, values, io, update);
}

int KDuctCore_WriteRiserDownTeePara(host::ObjectId, int shape, int direct, int whisker,
                                    int upDown, int material, double arm1Deg, double arm2Deg,
                                    double arm3Deg, double, double, double, double angleDeg,
                                    int option1, int option2, int swhType, int update,
                                    int& riserOption)
{
    // The braces fix the arm order that RiserTeeAngle depends on: index 0 is arm 1 and index 2 is
    // arm 3.
    return flex::WriteRiserTee(true, shape, direct, whisker, upDown, material,
                               {arm1Deg, arm2Deg, arm3Deg}, angleDeg, option1, option2, swhType,
                               update, riserOption);
}

int KDuctCore_WriteRiserUpTeePara(host::ObjectId, int shape, int direct, int whisker, int upDown,
                                  int material, double arm1Deg, double arm2Deg, double arm3Deg,
                                  double, double, double, double angleDeg, int option1,
                                  int option2, int swhType, int update, int& riserOption)
{
    return flex::WriteRiserTee(false, shape, direct, whisker, upDown, material,
                               {arm1Deg, arm2Deg, arm3Deg}, angleDeg, option1, option2, swhType,
                               update, riserOption);
}

int KDuctCore_WriteInclineDownElbowPara(host::ObjectId, int shape, int direct, int whisker,
                                        int material, int upDown, double arm1Deg, double, double,
                                        double& arg10, int swhType, int update, int option)
{
    // arg10 is passed on by reference, so the calculator's angle reaches the caller through this
    // call.
    return flex::WriteIncline(true, shape, direct, whisker, material, upDown, arm1Deg, arg10,
                              swhType, update, option);
}

int KDuctCore_WriteInclineUpElbowPara(host::ObjectId, int shape, int direct, int whisker,
                                      int material, int upDown, double arm1Deg, double, double,
                                      double& arg10, int swhType, int update, int option)
{
    return flex::WriteIncline(false, shape, direct, whisker, material, upDown, arm1Deg, arg10,
                              swhType, update, option);
}

// angleDeg works both ways: on entry it is the branch direction that is compared with the arm, on
// return the direction that was written to the record.
int KDuctCore_WriteTeePara(host::ObjectId, int shape, int direct, int whisker, int material,
                           int upDown, double, double arm1Deg, double, double, double,
                           double& angleDeg, int teeOption, int update)
{
    flex::ParaCalcArgs args = flex::ParaArgs(shape, direct, material);
    args.option1 = teeOption;
    flex::ParaFitting io;
    io.armDeg[0] = arm1Deg;
    // The calculator gets the unsigned difference and not the direction itself: arm 30 with angle
    // 120, or arm 120 with angle 30, gives 90 either way.
    io.angleDeg = flex::RoundedAngle(angleDeg >= arm1Deg ? angleDeg - arm1Deg : arm1Deg - angleDeg);
    flex::RunParaCalculator(flex::ParaFamily::RouteTee, args, io);
    // Direct: faces away from the arm; forked: kind 4 along it, kind 3 away, others as given.
    double angle = angleDeg;
    // direct equal to 0 decides first, so the calculator's kind matters only for the other form.
    if (direct == 0 || io.kind == 3)
        angle = arm1Deg + 180.0;
    else if (io.kind == 4)
        angle = arm1Deg;
    angle = flex::RoundedAngle(angle);
    // One turn is enough for the derived directions: an arm at 270 faces away at 450, which
    // becomes 90. Rounding comes before this test so that a value rounded up to 360 still ends at
    // 0.
    if (angle >= 360.0)
        angle -= 360.0;
    if (angle < 0.0)
        angle += 360.0;
    angleDeg = angle;
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectRiserTee, res::kPartRoundRiserTee,
                              res::kSingleProgramDropTee, direct, whisker);
    // All three slots repeat the one arm, because the tee sits on a route that has a single
    // direction here.
    values.armDeg[0] = values.armDeg[1] = values.armDeg[2] = arm1Deg;
    values.upDown = upDown;
    values.material = material;
    values.doubleAngleDeg = angle;
    return flex::WriteFlexPara(layout::kRiserTeeRows, layout::kRouteTeeCodes, values, io, update);
}

// The only writer here whose calculator also gets a swing number. angleDeg is an input to the
// calculator first and is then replaced by the chosen arm's direction, so the two steps must stay
// in this order.
int KDuctCore_WriteSwingElbowPara(host::ObjectId, int shape, int direct, int whisker, int upDown,
                                  int swingNo, int material, double arm1Deg, double arm2Deg,
                                  double, double, double& angleDeg, int swhType, int update)
{
    flex::ParaCalcArgs args = flex::ParaArgs(shape, direct, material);
    args.upDown = upDown;
    args.swingNo = swingNo;
    args.swhType = swhType;
    flex::ParaFitting io;
    io.armDeg[0] = arm1Deg;
    io.armDeg[1] = arm2Deg;
    io.angleDeg = angleDeg;
    flex::RunParaCalculator(flex::ParaFamily::Elbow45, args, io);
    // The rise or drop picks the arm; the calculator's angle is not used.
    angleDeg = flex::RoundedAngle(flex::OnceBelow360(upDown != 0 ? arm1Deg : arm2Deg));
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRect45Elbow, res::kPartRound45Elbow,
                              res::kSingleProgram45Elbow, direct, whisker);
    values.armDeg[0] = arm1Deg;
    values.armDeg[1] = arm2Deg;
    values.upDown = upDown;
    values.swhType = swhType;
    values.swingNo = swingNo;
    values.armLength = flex::FlexBendLeg(45.0);
    values.material = material;
    values.doubleAngleDeg = angleDeg;
    // Read before the write because io is handed to the writer as well; the answer then rests on
    // the calculator's kind alone.
    const bool noFitting = io.kind == 0;
    (void)flex::WriteFlexPara(layout::kSwingRows, layout::kSwingElbowCodes, values, io, update);
    // Only the caller's angle is cleared. The header took its copy earlier, so the values handed
    // to the writer still hold the arm's direction.
    if (noFitting)
        angleDeg = 0.0;
    return 0;
}
