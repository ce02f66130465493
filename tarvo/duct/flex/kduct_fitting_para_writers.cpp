// The flexible-duct parameter writers of the elbows, tees and the cross.
#include "tarvo/duct/flex/kduct_para_writers.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/one_turn_steps.h"
#include "tarvo/app/resources.h"
#include "tarvo/duct/flex/kduct_calculator_entries.h"
#include "tarvo/duct/flex/kduct_calculators.h"
#include "tarvo/duct/flex/kduct_para_frame.h"
#include "tarvo/duct/params/branch_layouts.h"
#include "tarvo/duct/params/elbow_layouts.h"

#include "host/base/text.h"

#include <cmath>
#include <initializer_list>

namespace tarvo::duct::flex {
namespace {

using enum HeaderRow;
namespace res = tarvo::res;

constexpr HeaderRow kElbowRows[] = {PartName, SingleProgram, BranchForm, Whisker, Arm1,
                                    Arm2,     DoubleProgram, VsNo,       Material};
constexpr HeaderRow kTeeRows[] = {PartName, SingleProgram, BranchForm, Whisker,  Arm1,
                                  Arm2,     Arm3,          DoubleProgram, VsNo, Material};
constexpr HeaderRow kCrossRows[] = {PartName, SingleProgram, BranchForm,    Whisker, Arm1,    Arm2,
                                    Arm3,     Arm4,          DoubleProgram, VsNo,    Material};
// The fittings with a rise or drop and a rotation.
constexpr HeaderRow kRiseRows[] = {PartName,      SingleProgram, BranchForm, Whisker,
                                   Arm1,          Arm2,          UpDown,     SwhType,
                                   DoubleProgram, VsNo,          Material,   DoubleAngle};
constexpr HeaderRow kRiserTeeRows[] = {PartName, SingleProgram, BranchForm,    Whisker,
                                       Arm1,     Arm2,          Arm3,          UpDown,
                                       SwhType,  DoubleProgram, VsNo,          Material,
                                       DoubleAngle};

void SetArms(HeaderValues& values, std::initializer_list<double> armsDeg)
{
    int at = 0;
    for (const double armDeg : armsDeg)
        values.armDeg[at++] = armDeg;
}

// The rotation as the record keeps it: whole degrees in [0, 360).
double WholeTurn(double angleDeg)
{
    return kxcomn::OnceIntoFullTurn(KxComn_C4O5I(angleDeg));
}

int WriteRiserTee(bool down, int shape, int branchForm, int whisker, int upDown, int material,
                  const double (&armsDeg)[3], double rotationDeg, int firstFlag, int secondFlag,
                  int swhType, int update, int branchKind)
{
    DrawnFitting drawn;
    (void)CalcRiserTeeGeometry({shape != 0, false, material, false, 0}, down, firstFlag != 0,
                               secondFlag != 0, branchKind, WriterFlexValues(), drawn.result);
    drawn.Free();
    const bool elbowForm = branch::IsRiserElbowCode(drawn.result.code);
    HeaderValues values =
        elbowForm
            ? FlexStartValues(shape, res::kPartRectRiseElbow, res::kPartRoundRiseElbow,
                              down ? res::kSingleProgramDropElbow : res::kSingleProgramRiseElbow,
                              branchForm, whisker)
            : FlexStartValues(shape, res::kPartRectRiserTee, res::kPartRoundRiserTee,
                              down ? res::kSingleProgramDropTee : res::kSingleProgramRiseTee,
                              branchForm, whisker);
    if (elbowForm)
        SetArms(values, {armsDeg[2], 0.0});
    else
        SetArms(values, {armsDeg[0], armsDeg[1], armsDeg[2]});
    values.upDown = upDown;
    values.swhType = swhType;
    values.material = material;
    values.doubleAngleDeg = WholeTurn(rotationDeg);
    if (elbowForm)
        return WriteFlexPara(kRiseRows, elbow::kRiseCodes, values, drawn.result, update);
    return WriteFlexPara(kRiserTeeRows, down ? branch::kRiserDownCodes : branch::kRiserUpCodes,
                         values, drawn.result, update);
}

int WriteIncline(bool down, int shape, int branchForm, int whisker, int material, int upDown,
                 double arm1Deg, double& rotationDeg, int swhType, int update, int side)
{
    DrawnFitting drawn;
    (void)CalcInclineElbowGeometry(shape != 0, material, side != 0, down, 0, false,
                                   WriterFlexValues(), drawn.result);
    drawn.Free();
    rotationDeg = drawn.result.rotationDeg;
    HeaderValues values = FlexStartValues(
        shape, res::kPartRectRiseElbow, res::kPartRoundRiseElbow,
        down ? res::kSingleProgramDropElbow : res::kSingleProgramRiseElbow, branchForm, whisker);
    SetArms(values, {arm1Deg, 0.0});
    values.upDown = upDown;
    values.swhType = swhType;
    values.material = material;
    values.doubleAngleDeg = WholeTurn(rotationDeg);
    return WriteFlexPara(kRiseRows, elbow::kRiseCodes, values, drawn.result, update);
}

}  // namespace
}  // namespace tarvo::duct::flex

namespace flex = tarvo::duct::flex;
namespace res = tarvo::res;

int KDuctCore_WriteBranchPara(host::ObjectId, int shape, int branchForm, int whisker, int material,
                              double arm1Deg, double arm2Deg, double arm3Deg, double, double,
                              double, double, int roundBranch, int teeKind, int update)
{
    double arms[3] = {arm1Deg, arm2Deg, arm3Deg};
    flex::DrawnFitting drawn;
    (void)flex::CalcTeeGeometry({shape != 0, false, material, roundBranch != 0, teeKind}, arms,
                                flex::WriterFlexValues(), drawn.result);
    drawn.Free();
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectTee, res::kPartRoundTee,
                              res::kSingleProgramTee, branchForm, whisker);
    flex::SetArms(values, {arms[0], arms[1], arms[2]});
    values.material = material;
    return flex::WriteFlexPara(flex::kTeeRows, tarvo::duct::branch::kTeeCodes, values,
                               drawn.result, update);
}

int KDuctCore_WriteFourWayPara(host::ObjectId, int shape, int branchForm, int whisker,
                               int material, double arm1Deg, double arm2Deg, double arm3Deg,
                               double arm4Deg, double, double, double, double, double, int update)
{
    double arms[4] = {arm1Deg, arm2Deg, arm3Deg, arm4Deg};
    flex::DrawnFitting drawn;
    (void)flex::CalcCrossGeometry(shape != 0, material, arms, flex::WriterFlexValues(),
                                  drawn.result);
    drawn.Free();
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectCross, res::kPartRoundCross,
                              res::kSingleProgramCross, branchForm, whisker);
    flex::SetArms(values, {arms[0], arms[1], arms[2], arms[3]});
    values.material = material;
    return flex::WriteFlexPara(flex::kCrossRows, tarvo::duct::branch::kCrossCodes, values,
                               drawn.result, update);
}

int KDuctCore_WritePlainElbowPara(host::ObjectId, int shape, int branchForm, int whisker,
                                  int material, double arm1Deg, double arm2Deg, double, double,
                                  double, int update)
{
    flex::DrawnFitting drawn;
    (void)flex::CalcElbowGeometry(shape != 0, material, arm1Deg, arm2Deg, flex::WriterFlexValues(),
                                  drawn.result);
    drawn.Free();
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectElbow, res::kPartRoundElbow,
                              res::kSingleProgramElbow, branchForm, whisker);
    flex::SetArms(values, {arm1Deg, arm2Deg});
    values.material = material;
    return flex::WriteFlexPara(flex::kElbowRows, tarvo::duct::elbow::kPlainCodes, values,
                               drawn.result, update);
}

int KDuctCore_WriteElbowPara(host::ObjectId, int shape, int branchForm, int whisker, int material,
                             int upDown, int secondFlag, double arm1Deg, double, double, double,
                             int update)
{
    flex::DrawnFitting drawn;
    (void)flex::CalcElbowGeometryEx(shape != 0, material, upDown != 0, secondFlag != 0, 0, 0,
                                    flex::WriterFlexValues(), drawn.result);
    drawn.Free();
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectRiseElbow, res::kPartRoundRiseElbow,
                              res::kSingleProgramRiseElbow, branchForm, whisker);
    flex::SetArms(values, {arm1Deg, arm1Deg});
    values.material = material;
    return flex::WriteFlexPara(flex::kElbowRows, tarvo::duct::elbow::kRiseCodes, values,
                               drawn.result, update);
}

int KDuctCore_WriteRiserDownTeePara(host::ObjectId, int shape, int branchForm, int whisker,
                                    int upDown, int material, double arm1Deg, double arm2Deg,
                                    double arm3Deg, double, double, double, double rotationDeg,
                                    int firstFlag, int secondFlag, int swhType, int update,
                                    int& branchKind)
{
    return flex::WriteRiserTee(true, shape, branchForm, whisker, upDown, material,
                               {arm1Deg, arm2Deg, arm3Deg}, rotationDeg, firstFlag, secondFlag,
                               swhType, update, branchKind);
}

int KDuctCore_WriteRiserUpTeePara(host::ObjectId, int shape, int branchForm, int whisker,
                                  int upDown, int material, double arm1Deg, double arm2Deg,
                                  double arm3Deg, double, double, double, double rotationDeg,
                                  int firstFlag, int secondFlag, int swhType, int update,
                                  int& branchKind)
{
    return flex::WriteRiserTee(false, shape, branchForm, whisker, upDown, material,
                               {arm1Deg, arm2Deg, arm3Deg}, rotationDeg, firstFlag, secondFlag,
                               swhType, update, branchKind);
}

int KDuctCore_WriteInclineDownElbowPara(host::ObjectId, int shape, int branchForm, int whisker,
                                        int material, int upDown, double arm1Deg, double, double,
                                        double& rotationDeg, int swhType, int update, int side)
{
    return flex::WriteIncline(true, shape, branchForm, whisker, material, upDown, arm1Deg,
                              rotationDeg, swhType, update, side);
}

int KDuctCore_WriteInclineUpElbowPara(host::ObjectId, int shape, int branchForm, int whisker,
                                      int material, int upDown, double arm1Deg, double, double,
                                      double& rotationDeg, int swhType, int update, int side)
{
    return flex::WriteIncline(false, shape, branchForm, whisker, material, upDown, arm1Deg,
                              rotationDeg, swhType, update, side);
}

int KDuctCore_WriteTeePara(host::ObjectId, int shape, int branchForm, int whisker, int material,
                           int upDown, double, double arm1Deg, double, double, double,
                           double& rotationDeg, int teeKind, int update)
{
    flex::DrawnFitting drawn;
    const bool alongX = std::fmod(std::fabs(KxComn_C4O5I(arm1Deg)), 180.0) == 0.0;
    (void)flex::CalcRouteTeeGeometry({shape != 0, false, material, false, teeKind}, 0, alongX,
                                     flex::WriterFlexValues(), drawn.result);
    drawn.Free();
    rotationDeg = flex::WholeTurn(tarvo::duct::branch::RouteRiserAngle(
        branchForm, drawn.result.type, arm1Deg, rotationDeg));
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectRiserTee, res::kPartRoundRiserTee,
                              res::kSingleProgramDropTee, branchForm, whisker);
    flex::SetArms(values, {arm1Deg, arm1Deg, arm1Deg});
    values.upDown = upDown;
    values.material = material;
    values.doubleAngleDeg = rotationDeg;
    return flex::WriteFlexPara(flex::kRiserTeeRows, tarvo::duct::branch::kRouteRiserCodes, values,
                               drawn.result, update);
}

int KDuctCore_WriteSwingElbowPara(host::ObjectId, int shape, int branchForm, int whisker,
                                  int upDown, int swingNo, int material, double arm1Deg,
                                  double arm2Deg, double, double, double& rotationDeg, int swhType,
                                  int update)
{
    flex::DrawnFitting drawn;
    (void)flex::Calc45ElbowGeometry(shape != 0, material, upDown != 0, swingNo != 0, branchForm,
                                    arm1Deg, arm2Deg, flex::WriterFlexValues(), drawn.result);
    drawn.Free();
    rotationDeg = drawn.result.type != tarvo::duct::kNoFitting ? drawn.result.rotationDeg : 0.0;
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRect45Elbow, res::kPartRound45Elbow,
                              res::kSingleProgram45Elbow, branchForm, whisker);
    flex::SetArms(values, {arm1Deg, arm2Deg});
    values.upDown = upDown;
    values.swhType = swhType;
    values.material = material;
    values.doubleAngleDeg = flex::WholeTurn(rotationDeg);
    return flex::WriteFlexPara(flex::kRiseRows, tarvo::duct::elbow::k45Codes, values,
                               drawn.result, update);
}
