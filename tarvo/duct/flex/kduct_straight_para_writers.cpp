// The flexible-duct parameter writers of the fittings along a straight run: the reducer, the
// offset, the transition, the joint between two routes and the stand duct at a route end.
#include "tarvo/duct/flex/kduct_para_writers.h"

#include "tarvo/app/resources.h"
#include "tarvo/duct/flex/kduct_calculator_entries.h"
#include "tarvo/duct/flex/kduct_calculators.h"
#include "tarvo/duct/flex/kduct_engine_values.h"
#include "tarvo/duct/flex/kduct_para_frame.h"
#include "tarvo/duct/flex/kduct_state.h"
#include "tarvo/duct/params/straight_layouts.h"

#include <span>

namespace tarvo::duct::flex {
namespace {

using enum HeaderRow;

// Writes the parameter records of the fittings along a straight flexible run. A fitting with a
// calculator first has its geometry calculated into a local DrawnFitting, then has the drawn
// groups freed, and last passes header values, a row table, a code table and the calculated result
// to WriteFlexPara. The stand duct takes another path: it has no calculator, reads its sizes from
// the engine state and fills the current parameter list directly. The row tables decide which
// header values reach the record, so a value set without its row has no place there.
constexpr HeaderRow kOneArmRows[] = {PartName,      SingleProgram, BranchForm, Whisker,
                                     Arm1,          DoubleProgram, VsNo,       Material};
// The one-arm rows with Arm2 added after Arm1, because a hopper's second arm can have an angle of
// its own.
constexpr HeaderRow kHopperRows[] = {PartName, SingleProgram, BranchForm,    Whisker, Arm1,
                                     Arm2,     DoubleProgram, VsNo,          Material};
// The stand duct: no whisker and no calculator; its double-line angle is written as given.
constexpr HeaderRow kStandDuctRows[] = {PartName, SingleProgram,          SingleAngle,
                                        BranchForm, Arm1,                  DoubleProgramStandDuct,
                                        Material,   DoubleAngleAsGiven};

// The fittings with one arm: its drawn groups freed, part name and program by shape, the arm and
// the material, then the code's sizes.
int WriteOneArm(DrawnFitting& drawn, int shape, unsigned rectangularNameId, unsigned roundNameId,
                unsigned singleProgramId, int branchForm, int whisker, double arm1Deg,
                int material, std::span<const CodeBlock> codes, int update)
{
    // Only the drawn groups go here; drawn.result is still read below for the sizes, so the
    // calculation has to be finished before this call and the DrawnFitting has to live until the
    // record is written.
    drawn.Free();
    HeaderValues values = FlexStartValues(shape, rectangularNameId, roundNameId, singleProgramId,
                                          branchForm, whisker);
    // Only the first arm is set, since kOneArmRows has no row for a second one.
    values.armDeg[0] = arm1Deg;
    values.material = material;
    return WriteFlexPara(kOneArmRows, codes, values, drawn.result, update);
}

}  // namespace
}  // namespace tarvo::duct::flex

namespace flex = tarvo::duct::flex;
namespace res = tarvo::res;
namespace straight = tarvo::duct::straight;

// The unnamed parameters are not read, and the int reference among them keeps the caller's value.
// The hopper does not use WriteOneArm because it needs the second arm angle and its own row table.
int KDuctCore_WriteHopperPara(host::ObjectId, int shape, int branchForm, int whisker, int&,
                              int material, double arm1Deg, double, double, double, int, int,
                              double, double, double, double arm2Deg, int update)
{
    flex::DrawnFitting drawn;
    (void)flex::CalcHopperGeometry(shape != 0, material, 0, 0, 0.0, 0.0, flex::WriterFlexValues(),
                                   drawn.result);
    // The groups are freed before the record is written; the sizes are then taken from
    // drawn.result, as in WriteOneArm.
    drawn.Free();
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectHopper, res::kPartRoundHopper,
                              res::kSingleProgramHopper, branchForm, whisker);
    values.armDeg[0] = arm1Deg;
    // A second angle of exactly 0.0 means that none was given, and the first is repeated. With
    // arm1Deg 45 and arm2Deg 0 both arms get 45; with arm2Deg 30 they get 45 and 30.
    values.armDeg[1] = arm2Deg != 0.0 ? arm2Deg : arm1Deg;
    values.material = material;
    return flex::WriteFlexPara(flex::kHopperRows, straight::kHopperCodes, values, drawn.result,
                               update);
}

// A second entry to the hopper writer with the same parameter order. It adds nothing, so a change
// to the hopper record belongs in KDuctCore_WriteHopperPara and takes effect for both.
int KDuctCore_WriteStraightPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                                int& reve, int material, double arm1Deg, double unused1,
                                double unused2, double unused3, int ptcg, int hflg, double hle1,
                                double hle2, double hle3, double arm2Deg, int update)
{
    return KDuctCore_WriteHopperPara(blockRecord, shape, branchForm, whisker, reve, material,
                                     arm1Deg, unused1, unused2, unused3, ptcg, hflg, hle1, hle2,
                                     hle3, arm2Deg, update);
}

int KDuctCore_WriteRouteJointPara(host::ObjectId, int shape, int branchForm, int whisker,
                                  int material, double arm1Deg, double, double, double,
                                  int update)
{
    // Local to the call: the calculator fills it, WriteOneArm frees its groups and reads its
    // result, and nothing of it is kept afterwards.
    flex::DrawnFitting drawn;
    (void)flex::CalcRouteJointGeometry(shape != 0, flex::WriterFlexValues(), drawn.result);
    return flex::WriteOneArm(drawn, shape, res::kPartRectRouteJoint, res::kPartRoundRouteJoint,
                             res::kSingleProgramRouteJoint, branchForm, whisker, arm1Deg, material,
                             straight::kRouteJointCodes, update);
}

// sameSize goes to the calculator only, so it can affect the sizes but not the part name or the
// single-line program.
int KDuctCore_WriteSModelPara(host::ObjectId, int shape, int branchForm, int whisker, int&,
                              int material, double arm1Deg, double, double, double, int sameSize,
                              int, int, double, double, double, int update)
{
    flex::DrawnFitting drawn;
    (void)flex::CalcSModelGeometry(shape != 0, material, sameSize != 0, flex::WriterFlexValues(),
                                   drawn.result);
    // A round offset is a round reducer and carries its name.
    return flex::WriteOneArm(drawn, shape, res::kPartRectOffset, res::kPartRoundHopper,
                             res::kSingleProgramOffset, branchForm, whisker, arm1Deg, material,
                             straight::kSModelCodes, update);
}

// centring and side go to the calculator alone; neither is a header value, so they can reach the
// record only through the calculated sizes.
int KDuctCore_WriteSquareCirclePara(host::ObjectId, int shape, int branchForm, int whisker, int,
                                    int material, double arm1Deg, double, double, double,
                                    int update, int centring, int side)
{
    flex::DrawnFitting drawn;
    flex::CalcSquareCircleGeometry(shape != 0, centring != 0, side, flex::WriterFlexValues(),
                                   drawn.result);
    // Shape 0 names the rectangular-to-round transition, any other the round-to-rectangular one.
    return flex::WriteOneArm(drawn, shape, res::kPartRoundToRect, res::kPartRectToRound,
                             res::kSingleProgramSquareCircle, branchForm, whisker, arm1Deg,
                             material, straight::kTransitionCodes, update);
}

// Writes the square-to-circle transition, not a change of size within one shape; that record comes
// from KDuctCore_WriteHopperPara. Note that update comes before centring and side in both
// signatures.
int KDuctCore_WriteReducerPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                               int conv, int material, double arm1Deg, double unused1,
                               double unused2, double unused3, int update, int centring, int side)
{
    return KDuctCore_WriteSquareCirclePara(blockRecord, shape, branchForm, whisker, conv, material,
                                           arm1Deg, unused1, unused2, unused3, update, centring,
                                           side);
}

// The stand duct's width, height and diameter are not parameters: they are read from the engine's
// current sizes, which must be set before the call. The two unnamed doubles are not read.
int KDuctCore_WriteEndPara(int shape, int branchForm, int material, double arm1Deg,
                           double singleAngleDeg, double doubleAngleDeg, double, double,
                           int update)
{
    const flex::KDuctEngineState& engine = flex::KDuctEngine();
    // The last argument is the whisker, fixed at 0 as kStandDuctRows has no whisker row.
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectStandDuct, res::kPartRoundStandDuct,
                              res::kSingleProgramStandEnd, branchForm, 0);
    values.singleAngleDeg = singleAngleDeg;
    values.armDeg[0] = arm1Deg;
    values.material = material;
    values.doubleAngleDeg = doubleAngleDeg;
    // A local copy, so putting the stand sizes into it leaves the shared context as it was.
    tarvo::duct::SizeBlockContext context = tarvo::duct::CurrentSizeBlockContext();
    context.standWidth = engine.current.width;
    context.standHeight = engine.current.height;
    context.standDiameter = engine.current.diameter;
    // The stand duct's record is always built anew; update still goes to the item writes.
    host::StringList& list = flex::CurrentParaList();
    // list refers to the engine's shared list, not a copy: what it held before is gone, and after
    // the call it holds the stand duct's record for later readers.
    list.clear();
    // With no calculator there is no size record to pass, hence the empty FittingSizeRecord; the
    // stand sizes travel in context instead.
    return tarvo::duct::WriteParaList(list, flex::kStandDuctRows, values,
                                      tarvo::duct::SizeBlock::S1, tarvo::duct::FittingSizeRecord{},
                                      context, update);
}

// A second entry to KDuctCore_WriteEndPara with the same parameter order and result.
int KDuctCore_WriteStandDuctPara(int shape, int branchForm, int material, double arm1Deg,
                                 double singleAngleDeg, double doubleAngleDeg, double unused1,
                                 double unused2, int update)
{
    return KDuctCore_WriteEndPara(shape, branchForm, material, arm1Deg, singleAngleDeg,
                                  doubleAngleDeg, unused1, unused2, update);
}
