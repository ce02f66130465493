// The straight-piece writers that take the sizes given (reducer, add-in offset piece,
// transition, stand duct, in-line parts) and the rules they share.
#include "tarvo/duct/params/straight_writers.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/params/elbow_layouts.h"
#include "tarvo/duct/params/para_header.h"
#include "tarvo/duct/params/straight_layouts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "kxcomn/data/one_turn_steps.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <utility>

namespace tarvo::duct::straight {

// Turns the arguments of a straight piece into header values and passes them, with a size record
// and a size block, to WriteParaList. A writer first sets names and options, then the fitting
// code, and only then writes, because the lookup of the size block reads the code from the header
// values. Slopes and stand duct sizes do not come through the arguments: they are read from the
// shared engine state at the moment of writing, so that state must be current before a writer is
// called.
double ReducerAngle(int shape, int reve, double arm1Deg)
{
    // The half turn applies when REVE and shape are both zero or both non-zero. Shape 1, REVE 1
    // and 270 degrees give 450, which is brought down to 90.
    const bool turned = (reve != 0) == (shape != 0);
    return kxcomn::OnceBelowFullTurn(turned ? arm1Deg + 180.0 : arm1Deg);
}

SizeBlockContext StraightPieceContext()
{
    // The context is built afresh for each write, so a change in the engine's slopes or size texts
    // shows in the next record.
    const DuctEngineState& engine = DuctEngine();
    SizeBlockContext context = CurrentSizeBlockContext();
    context.slopeL2 = engine.slopeL2;
    context.slopeLS = engine.slopeLS;
    context.slopeAS = engine.slopeAS;
    context.reducerInclineRunning = engine.reducerInclineRunning;
    // The engine keeps these three sizes as text, so they are converted to numbers here for the
    // size block.
    context.standWidth = host::WtoF(engine.sizeTexts.width);
    context.standHeight = host::WtoF(engine.sizeTexts.height);
    context.standDiameter = host::WtoF(engine.sizeTexts.diameter);
    return context;
}

// Stores the options unchanged. A caller with a special rule, such as the reducer's HFLG, must
// apply it before the call. The array counts from 0, so HLE1 is in hle[0].
void SetOffsetOptions(HeaderValues& values, int reve, int ptcg, int hflg, double hle1, double hle2,
                      double hle3)
{
    values.reve = reve;
    values.ptcg = ptcg;
    values.hflg = hflg;
    values.hle[0] = hle1;
    values.hle[1] = hle2;
    values.hle[2] = hle3;
}

// values.code must be filled before this call, since it alone decides which entry of the code
// table supplies the size block.
int Write(std::span<const HeaderRow> rows, std::span<const CodeBlock> codes,
          const HeaderValues& values, const FittingSizeRecord& sizes, int update)
{
    return WriteParaList(rows, values, BlockForCode(codes, values.code), sizes,
                         StraightPieceContext(), update);
}

namespace {

// One row of the table that gives an in-line part its name and program by code. The pointers refer
// to string literals, so nothing has to be freed.
struct InlinePartKind {
    const wchar_t* code;
    unsigned partNameId;
    const wchar_t* singleProgram;  // appended to "単線PG:"
};

// Codes are compared whole, so LJD113 does not cover LJD113D and each variant needs its own row,
// even where the name and program are the same.
constexpr InlinePartKind kInlineParts[] = {{L"LMDP011", res::kPartRectCanvas, L"Canvas"},
                                           {L"LJD11T", res::kPartRectDrum, L"Drum"},
                                           {L"LJD113", res::kPartRectBeamWrap, L"Beam"},
                                           {L"LJD113D", res::kPartRectBeamWrap, L"Beam"},
                                           {L"LJD11C", res::kPartRectBeamWrap, L"Beam"}};

}  // namespace
}  // namespace tarvo::duct::straight

// PTCG 0, 3 or -3 keeps the HFLG passed in. PTCG 4 leaves a remainder of 1 and PTCG -1 a remainder
// of -1, so both write 4.
int DuctCore_WriteHopperPara(int update, int shape, int branchForm, int whisker, int reve,
                             int material, int vsNo, std::wstring code, double arm1Deg, double,
                             int ptcg, int hflg, double hle1, double hle2, double hle3,
                             double arm2Deg, tarvo::duct::FittingSizeRecord sizes)
{
    namespace straight = tarvo::duct::straight;
    namespace res = tarvo::res;
    tarvo::duct::HeaderValues values =
        tarvo::duct::elbow::StartValues(shape, res::kPartRectHopper, res::kPartRoundHopper,
                                        res::kSingleProgramHopper, branchForm, whisker);
    // HFLG 4 marks a reducer whose PTCG is not a multiple of 3, negative values included.
    straight::SetOffsetOptions(values, reve, ptcg, ptcg % 3 != 0 ? 4 : hflg, hle1, hle2, hle3);
    // Negative zero compares equal to 0.0, so this test catches it and puts the positive literal
    // in its place; formatted as it was, it would carry a minus sign.
    const double arm2OrZero = arm2Deg == 0.0 ? 0.0 : arm2Deg;  // a negative zero: 0.000000
    // The code is moved into the values here; from this point on it must be read from values.code.
    tarvo::duct::elbow::SetFitting(values, arm1Deg, arm2OrZero, std::move(code), vsNo, material,
                                   straight::ReducerAngle(shape, reve, arm1Deg));
    return straight::Write(straight::kHopperRows, straight::kHopperCodes, values, sizes, update);
}

int DuctCore_WriteOffsetPiecePara(int update, int shape, int branchForm, int whisker, int reve,
                                  int material, int vsNo, std::wstring code, double arm1Deg,
                                  int ptcg, int hflg, double hle1, double hle2, double hle3,
                                  tarvo::duct::FittingSizeRecord sizes)
{
    namespace straight = tarvo::duct::straight;
    namespace res = tarvo::res;
    // The add-in builds rectangular offset pieces only; the shape only turns the angle.
    tarvo::duct::HeaderValues values =
        tarvo::duct::elbow::StartValues(1, res::kPartRectOffset, res::kPartRectOffset,
                                        res::kSingleProgramOffset, branchForm, whisker);
    straight::SetOffsetOptions(values, reve, ptcg, hflg, hle1, hle2, hle3);
    // Shape still counts here: shape 0 with REVE 0 and an arm angle of 0 gives 180, although the
    // name remains the rectangular one.
    tarvo::duct::elbow::SetFitting(values, arm1Deg, 0.0, std::move(code), vsNo, material,
                                   straight::ReducerAngle(shape, reve, arm1Deg));
    // The list is written directly rather than through straight::Write, because the block is fixed
    // and must not depend on a code lookup.
    return tarvo::duct::WriteParaList(straight::kOffsetPieceRows, values,
                                      tarvo::duct::SizeBlock::O2, sizes,
                                      straight::StraightPieceContext(), update);
}

int DuctCore_WriteSquareCirclePara(int update, int shape, int branchForm, int whisker, int conv,
                                   int material, int vsNo, std::wstring code, double arm1Deg,
                                   double, double, double, tarvo::duct::FittingSizeRecord sizes)
{
    namespace straight = tarvo::duct::straight;
    namespace res = tarvo::res;
    // A rectangular shape argument names the round-to-rectangular transition.
    tarvo::duct::HeaderValues values =
        tarvo::duct::elbow::StartValues(shape, res::kPartRoundToRect, res::kPartRectToRound,
                                        res::kSingleProgramSquareCircle, branchForm, whisker);
    values.conv = conv;
    // The distance is stored for every code, but it matters only to the row set chosen for LJD111
    // below.
    values.moveDistance = sizes[9];
    // A transition gets no half turn; its arm angle is only reduced, so 400 becomes 40.
    tarvo::duct::elbow::SetFitting(values, arm1Deg, 0.0, std::move(code), vsNo, material,
                                   kxcomn::OnceBelowFullTurn(arm1Deg));
    // This test has to follow SetFitting, which fills values.code, and must not use the moved-from
    // argument. Both branches share one code table and differ only in their header rows.
    if (host::EqualCaseless(values.code, L"LJD111"))
        return straight::Write(straight::kTransitionRowsWithMove, straight::kTransitionCodes,
                               values, sizes, update);
    return straight::Write(straight::kTransitionRows, straight::kTransitionCodes, values, sizes,
                           update);
}

int DuctCore_WriteEndPara(int shape, int branchForm, int material, double arm1Deg,
                          double singleAngleDeg, double doubleAngleDeg, double, double, int)
{
    namespace straight = tarvo::duct::straight;
    namespace res = tarvo::res;
    // The whisker value is fixed at 0, as this writer has no argument for it.
    tarvo::duct::HeaderValues values =
        tarvo::duct::elbow::StartValues(shape, res::kPartRectStandDuct, res::kPartRoundStandDuct,
                                        res::kSingleProgramStandEnd, branchForm, 0);
    values.singleAngleDeg = singleAngleDeg;
    // The fields are set one by one because a stand duct has no fitting code or number to hand to
    // SetFitting. For the same reason its size block is named outright below. The size record
    // passed there is empty, and the width, height and diameter arrive through the context.
    values.armDeg[0] = arm1Deg;
    values.material = material;
    values.doubleAngleDeg = doubleAngleDeg;
    // The stand duct's record is always built anew.
    return tarvo::duct::WriteParaList(straight::kStandDuctRows, values, tarvo::duct::SizeBlock::S1,
                                      tarvo::duct::FittingSizeRecord{},
                                      straight::StraightPieceContext(), 0);
}

int DuctCore_WriteInlinePartPara(int update, int, int branchForm, int whisker, double arm1Deg, int,
                                 std::wstring code, int vsNo, int material, double doubleAngleDeg,
                                 tarvo::duct::FittingSizeRecord sizes)
{
    namespace straight = tarvo::duct::straight;
    // The values start from their defaults, not from StartValues, since the part name depends on
    // the code and not on the shape.
    tarvo::duct::HeaderValues values;
    values.singleProgram = tarvo::LoadText(tarvo::res::kSingleProgramPrefix);
    // The search must run before SetFitting, which moves the code away. A code of "ljd11t" matches
    // the drum row and gives "単線PG:Drum".
    for (const straight::InlinePartKind& kind : straight::kInlineParts) {
        if (host::EqualCaseless(kind.code, code)) {
            values.partName = tarvo::LoadText(kind.partNameId);
            values.singleProgram += kind.singleProgram;
            break;
        }
    }
    values.branchForm = branchForm;
    values.whisker = whisker;
    // The double-line angle is the caller's own and is passed on without being derived from the
    // arm angle.
    tarvo::duct::elbow::SetFitting(values, arm1Deg, 0.0, std::move(code), vsNo, material,
                                   doubleAngleDeg);
    return straight::Write(straight::kInlinePartRows, straight::kInlinePartCodes, values, sizes,
                           update);
}
