// The elbow writers that run the engine's fitting calculator first: the plain elbow wrapper and
// the rise, slope, incline and 45-degree elbows. The groups the calculator generates are only
// wanted for its code and sizes and are always freed.
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/params/elbow_layouts.h"
#include "tarvo/duct/params/elbow_writers.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/para_header.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "kxcomn/data/one_turn_steps.h"

#include "host/geom/point_vector.h"

#include <span>

namespace tarvo::duct::elbow {
namespace {

// The rise and incline elbows: the header with the calculator's code, type and material, the
// block from its sizes.
int WriteRiseKind(unsigned singleProgramId, int shape, int branchForm, int whisker, int material,
                  int upDown, double arm1Deg, double arm2Deg, int swhType, double angleDeg,
                  const FittingGeometry& geometry, std::span<const CodeBlock> codes, int update)
{
    // StartValues takes the rectangular name first and the round one second. The part name is the
    // rise elbow's for every caller, so an elbow that inclines down is told apart by
    // singleProgramId and not by its part name.
    HeaderValues values = StartValues(shape, res::kPartRectRiseElbow, res::kPartRoundRiseElbow,
                                      singleProgramId, branchForm, whisker);
    values.upDown = upDown;
    values.swhType = swhType;
    // The angle comes from the caller, not from geometry.doubleLineAngleDeg, because each caller
    // derives it in its own way. The code is copied here, so geometry stays whole for the sizes
    // below.
    SetFitting(values, arm1Deg, arm2Deg, geometry.code, geometry.vsNo, material, angleDeg);
    // Write finds the size block by the code stored in values, so SetFitting has to run first. The
    // row layout is the same for all these elbows; only the code table passed in can differ.
    return Write(kRiseRows, codes, values, geometry.sizes, update);
}

// An elbow that turns up takes its arm's direction; one that turns down the opposite.
double RiseAngle(int upDown, double arm1Deg)
{
    // With upDown 0 an arm at 90 gives 270. An arm at 270 gives 450, which is past a full turn, so
    // the sum goes through OnceBelowFullTurn before it is written.
    return kxcomn::OnceBelowFullTurn(upDown != 0 ? arm1Deg : arm1Deg + 180.0);
}

// Chooses the calculator routine and the single-program text in WriteIncline; the rest of the two
// incline writers is shared. It is separate from upDown, which is passed on unchanged either way.
enum class InclineWay { Down, Up };

// Runs the calculator for the chosen way, then writes through WriteRiseKind. paramAngleDeg is
// taken by value on purpose: the calculator receives it by reference and may change it, and that
// change ends with this copy, reaching neither the caller nor the header.
int WriteIncline(InclineWay way, int shape, int branchForm, int whisker, int material, int upDown,
                 double arm1Deg, double paramAngleDeg, int swhType, int update, int inclineOption)
{
    // Must be declared before the guard, which keeps a reference to it. Locals are destroyed in
    // reverse order, so the guard frees the groups while geometry still exists.
    FittingGeometry geometry;
    GeometryGroupsGuard freeGroups(geometry);
    FittingCalculator& calculator = CurrentFittingCalculator();
    if (way == InclineWay::Down)
        calculator.CalcInclineDownElbowGeometry(shape, material, upDown, paramAngleDeg, swhType,
                                                inclineOption, geometry);
    else
        calculator.CalcInclineUpElbowGeometry(shape, material, upDown, paramAngleDeg, swhType,
                                              inclineOption, geometry);
    // The part name stays that of the rise elbow for both ways, so this text is what marks the
    // downward one in the header.
    const unsigned program =
        way == InclineWay::Down ? res::kSingleProgramDropElbow : res::kSingleProgramRiseElbow;
    // The 0.0 is the second arm. The double-line angle is worked out from shape, upDown and the
    // first arm by the same function for both ways; the one the calculator left in geometry is not
    // read.
    return WriteRiseKind(program, shape, branchForm, whisker, material, upDown, arm1Deg, 0.0,
                         swhType, DuctCore_GetInclineDownAngle(shape, upDown, arm1Deg), geometry, kRiseCodes,
                         update);
}

}  // namespace
}  // namespace tarvo::duct::elbow

// Joins the calculator to the plain elbow writer: the calculator supplies code, type, sizes and
// angle, and DuctCore_WritePlainElbowPara does the writing.
int DuctCore_MakeElbowDuctPara(host::ObjectId, int shape, int branchForm, int whisker, int material,
                               double arm1Deg, double arm2Deg, double, double, double, int update)
{
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    // Both arm angles go in by reference, so the values written below are those the calculator
    // left, not necessarily those the caller gave. They are this function's own copies, so the
    // caller doesn't see the change.
    tarvo::duct::CurrentFittingCalculator().CalcElbowGeometry(shape, material, arm1Deg, arm2Deg,
                                                              geometry);
    // The code and sizes are passed by value, and the guard frees only the groups, after the
    // return value has been computed. The list is written even when no fitting was found; code and
    // sizes then have their empty defaults.
    return DuctCore_WritePlainElbowPara(update, shape, branchForm, whisker, arm1Deg, arm2Deg,
                                        geometry.code, geometry.vsNo, material,
                                        geometry.doubleLineAngleDeg, geometry.sizes);
}

// elbowOption matters only to the calculator and isn't handed to the header. The direction works
// the other way round: arm1Deg goes into the header but is not an argument of the calculator.
int DuctCore_WriteElbowPara(host::ObjectId, int shape, int branchForm, int whisker, int material,
                            int upDown, int elbowOption, double arm1Deg, double, double, double,
                            int update)
{
    namespace elbow = tarvo::duct::elbow;
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    tarvo::duct::CurrentFittingCalculator().CalcElbowGeometryAlt(shape, material, upDown,
                                                                 elbowOption, geometry);
    // The first arm is passed for both arms, and the 0 after them is swhType. The angle comes from
    // RiseAngle, so the calculator's own double-line angle has no effect on this elbow.
    return elbow::WriteRiseKind(
        tarvo::res::kSingleProgramRiseElbow, shape, branchForm, whisker, material, upDown, arm1Deg,
        arm1Deg, 0, elbow::RiseAngle(upDown, arm1Deg), geometry, elbow::kRiseCodes, update);
}

// Unlike DuctCore_WriteElbowPara, this one takes its angle from the calculator. doubleAngleDeg is
// purely an output: its incoming value is never read.
int DuctCore_WriteElbowParaEx(host::ObjectId, int shape, int branchForm, int whisker, int material,
                              int upDown, int elbowOption, double arm1Deg, double, double,
                              double& doubleAngleDeg, int update)
{
    namespace elbow = tarvo::duct::elbow;
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    tarvo::duct::CurrentFittingCalculator().CalcElbowGeometryEx(shape, material, upDown,
                                                                elbowOption, geometry);
    // Assigned before the write so that the header and the caller get the same rounded number. A
    // calculator angle of 365.1234, for example, becomes 5.1234 and then 5.123.
    doubleAngleDeg = DuctCore_Round3(kxcomn::OnceBelowFullTurn(geometry.doubleLineAngleDeg));
    // Uses the rise elbow's texts and rows, but looks the code up in the slope table instead of
    // the rise table.
    return elbow::WriteRiseKind(tarvo::res::kSingleProgramRiseElbow, shape, branchForm, whisker,
                                material, upDown, arm1Deg, arm1Deg, 0, doubleAngleDeg, geometry,
                                elbow::kSlopeCodes, update);
}

int DuctCore_WriteInclineDownElbowPara(host::ObjectId, int shape, int branchForm, int whisker,
                                       int material, int upDown, double arm1Deg,
                                       const host::Point3d&, const host::Point3d&,
                                       double paramAngleDeg, int swhType, int update,
                                       int inclineOption)
{
    namespace elbow = tarvo::duct::elbow;
    // The last arguments are all plain integers, so the compiler won't notice if swhType, update
    // and inclineOption change places.
    return elbow::WriteIncline(elbow::InclineWay::Down, shape, branchForm, whisker, material,
                               upDown, arm1Deg, paramAngleDeg, swhType, update, inclineOption);
}

int DuctCore_WriteInclineUpElbowPara(host::ObjectId, int shape, int branchForm, int whisker,
                                     int material, int upDown, double arm1Deg, const host::Point3d&,
                                     const host::Point3d&, double paramAngleDeg, int swhType,
                                     int update, int inclineOption)
{
    namespace elbow = tarvo::duct::elbow;
    return elbow::WriteIncline(elbow::InclineWay::Up, shape, branchForm, whisker, material, upDown,
                               arm1Deg, paramAngleDeg, swhType, update, inclineOption);
}

// Here doubleAngleDeg is both input and output. The calculator receives the caller's value, so it
// must be set before the call.
int DuctCore_Write45ElbowPara(host::ObjectId, int shape, int branchForm, int whisker, int upDown,
                              int swingNo, int material, double arm1Deg, double arm2Deg,
                              const host::Point3d&, const host::Point3d&, double& doubleAngleDeg,
                              int swhType, int update)
{
    namespace elbow = tarvo::duct::elbow;
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    tarvo::duct::CurrentFittingCalculator().Calc45ElbowGeometry(shape, branchForm, material, upDown,
                                                                swingNo, arm1Deg, arm2Deg,
                                                                doubleAngleDeg, swhType, geometry);
    // Replaces whatever the calculator left in doubleAngleDeg. The arms were passed to it by
    // value, so they are still the caller's: with upDown 0, arms of 0 and 135 give 135.
    doubleAngleDeg = DuctCore_Round3(kxcomn::OnceBelowFullTurn(upDown != 0 ? arm1Deg : arm2Deg));

    tarvo::duct::HeaderValues values =
        elbow::SwingValues(shape, branchForm, whisker, upDown, swhType, swingNo);
    elbow::SetFitting(values, arm1Deg, arm2Deg, geometry.code, geometry.vsNo, material,
                      doubleAngleDeg);
    // Runs whether or not a fitting was found, so the parameter list is filled in both cases.
    elbow::Write(elbow::kSwingRows, elbow::k45Codes, values, geometry.sizes, update);
    // Has to come after the write. The header keeps the angle taken from the arm, and only the
    // caller sees 0; clearing it earlier would put the 0 into the header as well.
    if (geometry.result == 0)
        doubleAngleDeg = 0.0;
    // The result is 0 even without a fitting; doubleAngleDeg carries that news instead.
    return 0;
}

int DuctCore_WriteElbow45Para(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                              int upDown, int swingNo, int material, double arm1Deg, double arm2Deg,
                              const host::Point3d& unused1, const host::Point3d& unused2,
                              double& doubleAngleDeg, int swhType, int update)
{
    // upDown and swingNo stand before material here, while the rise and incline writers put
    // material before upDown. All are integers, so a wrong order would still compile.
    return DuctCore_Write45ElbowPara(blockRecord, shape, branchForm, whisker, upDown, swingNo,
                                     material, arm1Deg, arm2Deg, unused1, unused2, doubleAngleDeg,
                                     swhType, update);
}
