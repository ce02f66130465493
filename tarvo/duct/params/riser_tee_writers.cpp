// The riser tee writers that run the engine's fitting calculator themselves: the tees turning
// down into and up from a riser and the riser fitting of a route. A round riser of code LJD420
// is written as a rise elbow. The generated groups are only wanted for the calculator's code and
// sizes and are always freed.
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/one_turn_steps.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/params/branch_layouts.h"
#include "tarvo/duct/params/branch_writers.h"
#include "tarvo/duct/params/elbow_layouts.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/para_header.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/text.h"

#include <cmath>
#include <span>

namespace tarvo::duct::branch {
namespace {

enum class RiserWay { Down, Up, Route };

struct RiserArms {
    double tee[3];    // ARM1 to ARM3 of the tee form
    double elbowArm;  // ARM1 of the elbow form (its ARM2 is 0)
    int swhType;      // the elbow form always writes 0
};

int WriteRiser(RiserWay way, int shape, int branchForm, int whisker, int material, int upDown,
               const RiserArms& arms, double doubleAngleDeg, const FittingGeometry& geometry,
               int update)
{
    const bool down = way != RiserWay::Up;
    const std::span<const CodeBlock> codes =
        way == RiserWay::Down ? std::span<const CodeBlock>(kRiserDownCodes)
        : way == RiserWay::Up ? std::span<const CodeBlock>(kRiserUpCodes)
                              : std::span<const CodeBlock>(kRouteRiserCodes);
    const bool asElbow = IsRiserElbowCode(geometry.code);
    HeaderValues values;
    if (asElbow) {
        values =
            elbow::StartValues(shape, res::kPartRectRiseElbow, res::kPartRoundRiseElbow,
                               down ? res::kSingleProgramDropElbow : res::kSingleProgramRiseElbow,
                               branchForm, whisker);
        values.swhType = 0;
    } else {
        values = elbow::StartValues(shape, res::kPartRectRiserTee, res::kPartRoundRiserTee,
                                    down ? res::kSingleProgramDropTee : res::kSingleProgramRiseTee,
                                    branchForm, whisker);
        values.armDeg[2] = arms.tee[2];
        values.swhType = arms.swhType;
    }
    values.upDown = upDown;
    elbow::SetFitting(values, asElbow ? arms.elbowArm : arms.tee[0], asElbow ? 0.0 : arms.tee[1],
                      geometry.code, geometry.vsNo, material, doubleAngleDeg);
    if (asElbow)
        return elbow::Write(elbow::kRiseRows, codes, values, geometry.sizes, update);
    return elbow::Write(kRiserTeeRows, codes, values, geometry.sizes, update);
}

// The falling LJD440 tee takes its angle from the arms; joined onto a route it turns the other
// way, and ARM3 + 180 is kept even past a full turn, as placed fittings hold it.
double RiserDownAngle(const std::wstring& code, int upDown, double arm1Deg, double arm2Deg,
                      double arm3Deg, double givenAngleDeg)
{
    if (!host::EqualCaseless(code, L"LJD440"))
        return givenAngleDeg;
    if (DuctEngine().routeJoin)
        return upDown != 0 ? arm3Deg + 180.0 : arm1Deg;
    return upDown != 0 ? arm1Deg : arm2Deg;
}

}  // namespace

double RouteRiserAngle(int branchForm, int kind, double armDeg, double givenAngleDeg)
{
    double angleDeg = givenAngleDeg;
    if (branchForm == 0 || kind == 3)
        angleDeg = armDeg + 180.0;
    else if (kind == 4)
        angleDeg = armDeg;
    return kxcomn::OnceIntoFullTurn(DuctCore_Round3(angleDeg));
}

namespace {

// The arguments of the riser down and up tees.
struct RiserTeeCall {
    int shape;
    int branchForm;
    int whisker;
    int upDown;
    int material;
    double armDeg[3];
    double doubleAngleDeg;
    int riserOption1;
    int riserOption2;
    int swhType;
    int update;
};

// The riser down and up tees: the calculator of their way, then the angle by its rule.
int WriteRiserTee(RiserWay way, const RiserTeeCall& call, int& riserOption3)
{
    const double* arm = call.armDeg;
    double angleDeg = call.doubleAngleDeg;
    FittingGeometry geometry;
    GeometryGroupsGuard freeGroups(geometry);
    FittingCalculator& calculator = CurrentFittingCalculator();
    if (way == RiserWay::Down)
        calculator.CalcRiserDownTeeGeometry(call.shape, call.branchForm, call.material, call.upDown,
                                            angleDeg, call.riserOption1, call.riserOption2,
                                            call.swhType, riserOption3, geometry);
    else
        calculator.CalcRiserUpTeeGeometry(call.shape, call.branchForm, call.material, call.upDown,
                                          angleDeg, call.riserOption1, call.riserOption2,
                                          call.swhType, riserOption3, geometry);
    // The falling tee reads the caller's angle as it was before the geometry ran.
    angleDeg = way == RiserWay::Down
                   ? RiserDownAngle(geometry.code, call.upDown, arm[0], arm[1], arm[2],
                                    call.doubleAngleDeg)
                   : kxcomn::OnceBelowFullTurn(call.upDown != 0 ? arm[0] : arm[2] + 180.0);
    const RiserArms arms{{arm[0], arm[1], arm[2]}, arm[2], call.swhType};
    return WriteRiser(way, call.shape, call.branchForm, call.whisker, call.material, call.upDown,
                      arms, angleDeg, geometry, call.update);
}

}  // namespace
}  // namespace tarvo::duct::branch

int DuctCore_WriteRiserDownTeePara(host::ObjectId, int shape, int branchForm, int whisker,
                                   int upDown, int material, double arm1Deg, double arm2Deg,
                                   double arm3Deg, double, double, double, double doubleAngleDeg,
                                   int riserOption1, int riserOption2, int swhType, int update,
                                   int& riserOption3)
{
    namespace branch = tarvo::duct::branch;
    const branch::RiserTeeCall call{
        shape,          branchForm,   whisker,      upDown,  material, {arm1Deg, arm2Deg, arm3Deg},
        doubleAngleDeg, riserOption1, riserOption2, swhType, update};
    return branch::WriteRiserTee(branch::RiserWay::Down, call, riserOption3);
}

int DuctCore_WriteRiserUpTeePara(host::ObjectId, int shape, int branchForm, int whisker, int upDown,
                                 int material, double arm1Deg, double arm2Deg, double arm3Deg,
                                 double, double, double, double doubleAngleDeg, int riserOption1,
                                 int riserOption2, int swhType, int update, int& riserOption3)
{
    namespace branch = tarvo::duct::branch;
    const branch::RiserTeeCall call{
        shape,          branchForm,   whisker,      upDown,  material, {arm1Deg, arm2Deg, arm3Deg},
        doubleAngleDeg, riserOption1, riserOption2, swhType, update};
    return branch::WriteRiserTee(branch::RiserWay::Up, call, riserOption3);
}

int DuctCore_WriteTeePara(host::ObjectId, int shape, int branchForm, int whisker, int material,
                          int upDown, double, double armDeg, double, double, double,
                          double& doubleAngleDeg, int riserOption, int update)
{
    namespace branch = tarvo::duct::branch;
    const double givenAngleDeg = doubleAngleDeg;
    double branchAngleDeg = KxComn_C4O5I(std::fabs(givenAngleDeg - armDeg));
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    tarvo::duct::CurrentFittingCalculator().CalcRouteTeeGeometry(
        shape, branchForm, material, riserOption, branchAngleDeg, geometry);
    doubleAngleDeg = branch::RouteRiserAngle(branchForm, geometry.result, armDeg, givenAngleDeg);
    const branch::RiserArms arms{{armDeg, armDeg, armDeg}, armDeg, 0};
    return branch::WriteRiser(branch::RiserWay::Route, shape, branchForm, whisker, material, upDown,
                              arms, doubleAngleDeg, geometry, update);
}
