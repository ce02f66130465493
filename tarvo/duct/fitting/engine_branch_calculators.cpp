// The tee and cross calculators behind the engine's calculator seam: the writers' arguments
// mapped onto the calculators' options, the engine's state read for them.
#include "tarvo/duct/fitting/detail/engine_calculation.h"
#include "tarvo/duct/fitting/engine_fitting_calculator.h"
#include "tarvo/duct/fitting/tee_geometry.h"
#include "tarvo/duct/fitting/tee_variants.h"
#include "tarvo/duct/fitting/tee_kept_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include <cstddef>
#include <string>

namespace tarvo::duct {
namespace {

using detail::RunOnEngineInput;

// Without a palette (or a choice in it) a rectangular tee lines up on the bottom.
constexpr int kDefaultHeightReference = 3;

// Copies the rounded arms back to the caller's variables.
template <std::size_t N>
void ReturnArms(const double (&arms)[N], double* const (&targets)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        *targets[i] = arms[i];
}

// The riser tees: upDown is the first flag, the way the second (the down flag). The rotation is
// handed back only when the calculator chose a fitting, as it sets it only then.
void RunRiserTee(bool down, int shape, int branchForm, int material, int upDown,
                 double& doubleAngleDeg, int roundBranch, int teeKind, int roundStyle,
                 FittingGeometry& out)
{
    RunOnEngineInput(out, [&](const FittingCalcInput& input) {
        const TeeOptions tee =
            EngineTeeOptions(shape != 0, branchForm, material, roundBranch, teeKind, 0);
        FittingCalcResult result;
        CalcRiserTee(input, tee, {upDown != 0, down}, roundStyle, result);
        if (!result.code.empty())
            doubleAngleDeg = result.rotationDeg;
        return result;
    });
}

// The values a reworked tee keeps of the one it replaces, from the kept fitting parameters.
void KeepReplacedTeeValues(const std::wstring& code, int type, double angleDeg,
                           FittingSizeRecord& record)
{
    DuctCore_AdjustLJD141Offset(code, type, angleDeg, record);
    DuctCore_KeepLJD140Values(code, record);
}

}  // namespace

TeeOptions EngineTeeOptions(bool rectangular, int split, int material, int roundBranch,
                            int teeKind, int teeStyle)
{
    TeeOptions tee;
    tee.rectangular = rectangular;
    tee.split = split;
    tee.material = material;
    tee.roundBranch = roundBranch != 0;
    tee.teeKind = teeKind;
    tee.teeStyle = teeStyle;
    const tarvo::duct::DuctPaletteModel* palette = CurrentDuctPalette();
    const int reference = palette != nullptr ? palette->GetHeightReference() : 0;
    tee.heightReference = reference != 0 ? reference : kDefaultHeightReference;
    if (!DuctEngine().keptFitting.code.empty())
        tee.keepReplacedValues = KeepReplacedTeeValues;
    return tee;
}

void EngineFittingCalculator::CalcTeeGeometry(int shape, int branchForm, int material, int,
                                              double& arm1Deg, double& arm2Deg, double& arm3Deg,
                                              int teeOption1, int teeOption2, int teeOption3,
                                              FittingGeometry& out)
{
    RunOnEngineInput(out, [&](const FittingCalcInput& input) {
        const TeeOptions tee = EngineTeeOptions(shape != 0, branchForm, material, teeOption1,
                                                teeOption2, teeOption3);
        double arms[3] = {arm1Deg, arm2Deg, arm3Deg};
        FittingCalcResult result;
        DuctCore_CalcTeeGeometry(input, tee, arms, result);
        ReturnArms(arms, {&arm1Deg, &arm2Deg, &arm3Deg});
        return result;
    });
}

void EngineFittingCalculator::CalcCrossGeometry(int shape, int, int material, double& arm1Deg,
                                                double& arm2Deg, double& arm3Deg,
                                                double& arm4Deg, FittingGeometry& out)
{
    RunOnEngineInput(out, [&](const FittingCalcInput& input) {
        double arms[4] = {arm1Deg, arm2Deg, arm3Deg, arm4Deg};
        FittingCalcResult result;
        CalcCross(input, shape != 0, material, arms, result);
        ReturnArms(arms, {&arm1Deg, &arm2Deg, &arm3Deg, &arm4Deg});
        return result;
    });
}

void EngineFittingCalculator::CalcXTeeGeometry(int shape, int, int material, int upDown, int,
                                               double arm1Deg, double arm2Deg, double arm3Deg,
                                               int, FittingGeometry& out)
{
    RunOnEngineInput(out, [&](const FittingCalcInput& input) {
        double arms[3] = {arm1Deg, arm2Deg, arm3Deg};
        FittingCalcResult result;
        CalcXTee(input, shape != 0, material, upDown, arms, result);
        return result;
    });
}

void EngineFittingCalculator::CalcRiserDownTeeGeometry(int shape, int branchForm, int material,
                                                       int upDown, double& doubleAngleDeg,
                                                       int riserOption1, int riserOption2, int,
                                                       int& riserOption3, FittingGeometry& out)
{
    RunRiserTee(true, shape, branchForm, material, upDown, doubleAngleDeg, riserOption1,
                riserOption2, riserOption3, out);
}

void EngineFittingCalculator::CalcRiserUpTeeGeometry(int shape, int branchForm, int material,
                                                     int upDown, double& doubleAngleDeg,
                                                     int riserOption1, int riserOption2, int,
                                                     int& riserOption3, FittingGeometry& out)
{
    RunRiserTee(false, shape, branchForm, material, upDown, doubleAngleDeg, riserOption1,
                riserOption2, riserOption3, out);
}

void EngineFittingCalculator::CalcRouteTeeGeometry(int shape, int branchForm, int material,
                                                   int riserOption, double& branchAngleDeg,
                                                   FittingGeometry& out)
{
    const int sideIn = out.result;
    RunOnEngineInput(out, [&](const FittingCalcInput& input) {
        const TeeOptions tee = EngineTeeOptions(shape != 0, branchForm, material, 0, riserOption, 0);
        FittingCalcResult result;
        CalcRouteTee(input, tee, sideIn, branchAngleDeg, result);
        return result;
    });
    // The route tee's own result is always 0; its callers read the side as the fitting's kind.
    out.result = out.type;
}

}  // namespace tarvo::duct
