// The tee, cross and 45-degree tee writers that take a computed geometry, and the wrappers that
// run the engine's fitting calculator for them first.
#include "tarvo/duct/params/branch_writers.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/params/branch_layouts.h"
#include "tarvo/duct/params/elbow_layouts.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/para_header.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <utility>

namespace tarvo::duct::branch {

// Writes the parameter lists of the tee, the cross and the 45-degree tee in two layers. Each
// DuctCore_Write function collects start values, arms and fitting data in a HeaderValues, then
// hands elbow::Write the row layout and code table of its family. Each DuctCore_Make function has
// the current calculator fill a FittingGeometry and passes its code, vsNo, angle and sizes to the
// matching writer. The calculation must come first, since the code it finds decides the size
// block.
bool IsRiserElbowCode(std::wstring_view code)
{
    return host::EqualCaseless(code, L"LJD420");
}

}  // namespace tarvo::duct::branch

// Unlike the cross and 45-degree tee writers, this one takes the double-line angle by value and
// does not round it here. The unnamed doubles are ignored; the tee wrapper passes 0.0 for them.
int DuctCore_WriteBranchPara(int update, int shape, int branchForm, int whisker, int material,
                             double arm1Deg, double arm2Deg, double arm3Deg, double, double, double,
                             std::wstring code, double, int vsNo, double doubleAngleDeg,
                             tarvo::duct::FittingSizeRecord sizes)
{
    namespace branch = tarvo::duct::branch;
    namespace elbow = tarvo::duct::elbow;
    namespace res = tarvo::res;
    tarvo::duct::HeaderValues values = elbow::StartValues(
        shape, res::kPartRectTee, res::kPartRoundTee, res::kSingleProgramTee, branchForm, whisker);
    // SetFitting takes only the first two arms, so the third is stored here, at index 2.
    values.armDeg[2] = arm3Deg;
    elbow::SetFitting(values, arm1Deg, arm2Deg, std::move(code), vsNo, material, doubleAngleDeg);
    // code has been moved into SetFitting by now, so the test has to read values.code.
    const bool withoutShape = host::EqualCaseless(values.code, L"LJD151");
    // The two layouts differ by the SingleShape row alone: 16 rows instead of 17, with Whisker and
    // all rows after it one place earlier. An update writes by position, so it fits only a list
    // made with the same layout.
    if (withoutShape)
        return elbow::Write(branch::kTeeRowsWithoutShape, branch::kTeeCodes, values, sizes, update);
    return elbow::Write(branch::kTeeRows, branch::kTeeCodes, values, sizes, update);
}

int DuctCore_WriteFourWayPara(int update, int shape, int branchForm, int whisker, int material,
                              int vsNo, std::wstring code, double arm1Deg, double arm2Deg,
                              double arm3Deg, double arm4Deg, double& doubleAngleDeg,
                              tarvo::duct::FittingSizeRecord sizes)
{
    namespace branch = tarvo::duct::branch;
    namespace elbow = tarvo::duct::elbow;
    namespace res = tarvo::res;
    // Rounding before SetFitting makes the header carry the same figure the caller gets back:
    // 44.99996 becomes 45.0 in both.
    doubleAngleDeg = DuctCore_Round3(doubleAngleDeg);
    tarvo::duct::HeaderValues values =
        elbow::StartValues(shape, res::kPartRectCross, res::kPartRoundCross,
                           res::kSingleProgramCross, branchForm, whisker);
    values.armDeg[2] = arm3Deg;
    values.armDeg[3] = arm4Deg;
    elbow::SetFitting(values, arm1Deg, arm2Deg, std::move(code), vsNo, material, doubleAngleDeg);
    return elbow::Write(branch::kCrossRows, branch::kCrossCodes, values, sizes, update);
}

int DuctCore_Write45TeePara(int update, int shape, int branchForm, int whisker, int upDown,
                            int swingNo, int material, int vsNo, std::wstring code, double arm1Deg,
                            double arm2Deg, double arm3Deg, double, double& doubleAngleDeg,
                            int swhType, tarvo::duct::FittingSizeRecord sizes)
{
    namespace branch = tarvo::duct::branch;
    namespace elbow = tarvo::duct::elbow;
    namespace res = tarvo::res;
    doubleAngleDeg = DuctCore_Round3(doubleAngleDeg);
    tarvo::duct::HeaderValues values =
        elbow::StartValues(shape, res::kPartRect45Tee, res::kPartRound45Tee,
                           res::kSingleProgram45Tee, branchForm, whisker);
    values.armDeg[2] = arm3Deg;
    // k45TeeRows has rows for these three values, which the tee and cross layouts lack, so they
    // must be set before Write.
    values.upDown = upDown;
    values.swhType = swhType;
    values.swingNo = swingNo;
    elbow::SetFitting(values, arm1Deg, arm2Deg, std::move(code), vsNo, material, doubleAngleDeg);
    return elbow::Write(branch::k45TeeRows, branch::k45TeeCodes, values, sizes, update);
}

int DuctCore_MakeTeeDuctPara(host::ObjectId, int shape, int branchForm, int whisker, int material,
                             double arm1Deg, double arm2Deg, double arm3Deg, double, double, double,
                             double, int teeOption1, int teeOption2, int update, int teeOption3)
{
    tarvo::duct::FittingGeometry geometry;
    // Declared after geometry and so destroyed before it: the groups are freed while geometry
    // still exists, on every way out, also when the calculation or the write throws.
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    tarvo::duct::CurrentFittingCalculator().CalcTeeGeometry(shape, branchForm, material, 1, arm1Deg,
                                                            arm2Deg, arm3Deg, teeOption1,
                                                            teeOption2, teeOption3, geometry);
    return DuctCore_WriteBranchPara(update, shape, branchForm, whisker, material, arm1Deg, arm2Deg,
                                    arm3Deg, 0.0, 0.0, 0.0, geometry.code, 0.0, geometry.vsNo,
                                    geometry.doubleLineAngleDeg, geometry.sizes);
}

int DuctCore_MakeCrossDuctPara(host::ObjectId, int shape, int branchForm, int whisker, int material,
                               double arm1Deg, double arm2Deg, double arm3Deg, double arm4Deg,
                               double, double, double, double, double, int update)
{
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    tarvo::duct::CurrentFittingCalculator().CalcCrossGeometry(shape, branchForm, material, arm1Deg,
                                                              arm2Deg, arm3Deg, arm4Deg, geometry);
    // The angle is passed by reference, so the writer rounds it inside this local geometry. The
    // rounded figure reaches the list but not the wrapper's caller.
    return DuctCore_WriteFourWayPara(update, shape, branchForm, whisker, material, geometry.vsNo,
                                     geometry.code, arm1Deg, arm2Deg, arm3Deg, arm4Deg,
                                     geometry.doubleLineAngleDeg, geometry.sizes);
}

int DuctCore_MakeXTeeDuctPara(host::BlockRecord& blockRecord, int shape, int branchForm,
                              int whisker, int upDown, int swingNo, int material, double arm1Deg,
                              double arm2Deg, double arm3Deg, double, double, double, double,
                              int swhType, int update)
{
    // The tee's outline is generated about its own origin.
    (void)blockRecord.SetOrigin(host::Point3d(0.0, 0.0, 0.0));
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    // The calculator gets the same upDown, swingNo and swhType that the writer puts in the header
    // below. A change to one of them has to reach both calls, or the code and sizes would belong
    // to other values than those written.
    tarvo::duct::CurrentFittingCalculator().CalcXTeeGeometry(
        shape, branchForm, material, upDown, swingNo, arm1Deg, arm2Deg, arm3Deg, swhType, geometry);
    return DuctCore_Write45TeePara(update, shape, branchForm, whisker, upDown, swingNo, material,
                                   geometry.vsNo, geometry.code, arm1Deg, arm2Deg, arm3Deg, 0.0,
                                   geometry.doubleLineAngleDeg, swhType, geometry.sizes);
}
