// The riser tee writers that run the engine's fitting calculator themselves: the tees turning
// down into and up from a riser and the riser fitting of a route. A round riser of code LJD420
// is written as a rise elbow. The generated groups are only wanted for the calculator's code and
// sizes and are always freed.
#include "tarvo/duct/params/branch_writers.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/params/branch_layouts.h"
#include "tarvo/duct/params/elbow_layouts.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/para_header.h"
#include "tarvo/app/resources.h"

#include "kxcomn/data/numeric_helpers.h"

#include "host/base/text.h"

#include <cmath>
#include <span>

namespace tarvo::duct::branch {
namespace {

enum class RiserWay { Down, Up, Route };

struct RiserArms {
    double tee[3];   // ARM1 to ARM3 of the tee form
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
    HeaderValues values;
    if (IsRiserElbowCode(geometry.code)) {
        values = elbow::StartValues(
            shape, res::kPartRectRiseElbow, res::kPartRoundRiseElbow,
            down ? res::kSingleProgramDropElbow : res::kSingleProgramRiseElbow, branchForm,
            whisker);
        values.armDeg[0] = arms.elbowArm;
        values.swhType = 0;
    } else {
        values = elbow::StartValues(
            shape, res::kPartRectRiserTee, res::kPartRoundRiserTee,
            down ? res::kSingleProgramDropTee : res::kSingleProgramRiseTee, branchForm, whisker);
        for (int i = 0; i < 3; ++i)
            values.armDeg[i] = arms.tee[i];
        values.swhType = arms.swhType;
    }
    values.upDown = upDown;
    values.code = geometry.code;
    values.vsNo = geometry.vsNo;
    values.material = material;
    values.doubleAngleDeg = doubleAngleDeg;
    if (IsRiserElbowCode(geometry.code))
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

// The route riser's angle: branch form 0 faces away from the arm; otherwise the fitting kind
// decides (4 along the arm, 3 away from it) and any other kind keeps the caller's angle.
double RouteRiserAngle(int branchForm, int kind, double armDeg, double givenAngleDeg)
{
    double angleDeg = givenAngleDeg;
    if (branchForm == 0 || kind == 3)
        angleDeg = armDeg + 180.0;
    else if (kind == 4)
        angleDeg = armDeg;
    angleDeg = DuctCore_Round3(angleDeg);
    if (angleDeg >= 360.0)
        angleDeg -= 360.0;
    if (angleDeg < 0.0)
        angleDeg += 360.0;
    return angleDeg;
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
    const double givenAngleDeg = doubleAngleDeg;
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    tarvo::duct::CurrentFittingCalculator().CalcRiserDownTeeGeometry(
        shape, branchForm, material, upDown, doubleAngleDeg, riserOption1, riserOption2, swhType,
        riserOption3, geometry);
    const double angleDeg =
        branch::RiserDownAngle(geometry.code, upDown, arm1Deg, arm2Deg, arm3Deg, givenAngleDeg);
    const branch::RiserArms arms{{arm1Deg, arm2Deg, arm3Deg}, arm3Deg, swhType};
    return branch::WriteRiser(branch::RiserWay::Down, shape, branchForm, whisker, material,
                              upDown, arms, angleDeg, geometry, update);
}

int DuctCore_WriteRiserUpTeePara(host::ObjectId, int shape, int branchForm, int whisker,
                                 int upDown, int material, double arm1Deg, double arm2Deg,
                                 double arm3Deg, double, double, double, double doubleAngleDeg,
                                 int riserOption1, int riserOption2, int swhType, int update,
                                 int& riserOption3)
{
    namespace branch = tarvo::duct::branch;
    namespace elbow = tarvo::duct::elbow;
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    tarvo::duct::CurrentFittingCalculator().CalcRiserUpTeeGeometry(
        shape, branchForm, material, upDown, doubleAngleDeg, riserOption1, riserOption2, swhType,
        riserOption3, geometry);
    const double angleDeg = elbow::BelowFullTurn(upDown != 0 ? arm1Deg : arm3Deg + 180.0);
    const branch::RiserArms arms{{arm1Deg, arm2Deg, arm3Deg}, arm3Deg, swhType};
    return branch::WriteRiser(branch::RiserWay::Up, shape, branchForm, whisker, material, upDown,
                              arms, angleDeg, geometry, update);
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
    return branch::WriteRiser(branch::RiserWay::Route, shape, branchForm, whisker, material,
                              upDown, arms, doubleAngleDeg, geometry, update);
}
