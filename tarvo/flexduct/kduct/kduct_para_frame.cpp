// The shared steps of the flexible-duct parameter writers.
#include "tarvo/flexduct/kduct/kduct_para_frame.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/params/para_texts.h"

namespace tarvo::duct::flex {

HeaderValues FlexStartValues(int shape, unsigned rectangularNameId, unsigned roundNameId,
                             unsigned singleProgramId, int direct, int whisker)
{
    const KDuctEngineState& engine = KDuctEngine();
    HeaderValues values;
    values.partName = ShapeText(shape, rectangularNameId, roundNameId);
    values.singleProgram = TextOf(CurrentParaTexts(), singleProgramId);
    values.branchForm = direct;
    values.whisker = whisker;
    values.displayScale = engine.symbolScale;
    // Only a starting value: the incline and 45-degree elbow lists carry a bend leg as ARML
    // instead. Arms, material and double-line angle are left for the writer to fill in.
    values.armLength = engine.symbolLength;
    return values;
}

void RunParaCalculator(ParaFamily family, const ParaCalcArgs& args, ParaFitting& io)
{
    // Must come before the calculation, because the default calculator overwrites the groups
    // pointer and an earlier list would be lost. armDeg, angleDeg, reve and riserOption are inputs
    // as well and are deliberately not cleared.
    io.FreeGroups();
    io.kind = 0;
    io.vsNo = 0;
    io.sizes = {};
    io.code.clear();
    io.hle[0] = io.hle[1] = io.hle[2] = 0.0;
    io.arm2Deg = 0.0;
    io.offset = host::Point3d{};
    CurrentParaCalculator().Calculate(family, args, io);
}

double FlexBendLeg(double turnDeg)
{
    return KDuctCore_CalcBendLegLength(KDuctEngine().bendRadius, 180.0, turnDeg);
}

double RoundedAngle(double angleDeg)
{
    return KxComn_C4O5I(angleDeg);
}

int WriteFlexPara(std::span<const HeaderRow> rows, std::span<const CodeBlock> codes,
                  HeaderValues& values, ParaFitting& io, int update)
{
    // Replaces whatever the writer put in values, and has to precede the block look-up, which goes
    // by this code. With the plain elbow table "LJD421" selects E5, while "LJD440" matches no row
    // and the list ends after the closing block.
    values.code = io.code;
    values.vsNo = io.vsNo;
    const SizeBlock block = BlockForCode(codes, values.code);
    (void)WriteParaList(CurrentParaList(), rows, values, block, io.sizes, SizeBlockContext{},
                        update);
    // The result does not tell whether a fitting was built; a writer that needs to know looks at
    // io.kind, which freeing the groups leaves alone.
    io.FreeGroups();
    return 0;
}

}  // namespace tarvo::duct::flex
