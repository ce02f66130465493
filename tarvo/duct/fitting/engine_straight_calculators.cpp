// The reducer, offset, transition and route joint calculators behind the engine's calculator
// seam: the writers' arguments mapped onto the calculators' options, the engine's values read
// for them.
#include "tarvo/duct/fitting/detail/engine_calculation.h"
#include "tarvo/duct/fitting/engine_fitting_calculator.h"
#include "tarvo/duct/fitting/straight_fitting_engine.h"
#include "tarvo/duct/fitting/straight_fitting_geometry.h"
#include "tarvo/duct/state/duct_palette_model.h"

namespace tarvo::duct {
namespace {

using detail::RunOnEngineInput;

// The engine's values with the palette's height reference, when there is a palette.
StraightFittingValues EngineStraightValues()
{
    StraightFittingValues values = StraightFittingValuesFromEngine();
    if (const tarvo::duct::DuctPaletteModel* palette = CurrentDuctPalette(); palette != nullptr)
        values.paletteHeightReference = palette->GetHeightReference();
    return values;
}

}  // namespace

void EngineFittingCalculator::CalcHopperGeometry(int shape, int& reve, int material, int ptcg,
                                                 int hflg, double hle2, double hle3,
                                                 FittingGeometry& out)
{
    RunOnEngineInput(out, [&](const FittingCalcInput& input) {
        const HopperRequest request{material, ptcg, hflg, hle2, hle3};
        bool reversed = reve != 0;
        FittingCalcResult result;
        duct::CalcHopperGeometry(shape != 0, request, EngineStraightValues(), input, reversed,
                                 result);
        reve = reversed ? 1 : 0;
        return result;
    });
}

void EngineFittingCalculator::CalcSModelGeometry(int shape, int& reve, int material,
                                                 int offsetOption, FittingGeometry& out)
{
    RunOnEngineInput(out, [&](const FittingCalcInput& input) {
        bool reversed = reve != 0;
        FittingCalcResult result;
        duct::CalcSModelGeometry(shape != 0, material, offsetOption != 0, EngineStraightValues(),
                                 input, reversed, result);
        reve = reversed ? 1 : 0;
        return result;
    });
}

void EngineFittingCalculator::CalcSquareCircleGeometry(int shape, int conv, int material, int, int,
                                                       FittingGeometry& out)
{
    RunOnEngineInput(out, [&](const FittingCalcInput& input) {
        // The transition has no material rule: its options ahead of the outputs are the view
        // from the round side and the alignment, as the length estimate passes them too.
        FittingCalcResult result;
        duct::CalcSquareCircleGeometry(shape != 0, conv != 0, material, EngineStraightValues(),
                                       input, result);
        return result;
    });
}

void EngineFittingCalculator::CalcRouteJointGeometry(int shape, int material, FittingGeometry& out)
{
    RunOnEngineInput(out, [&](const FittingCalcInput& input) {
        FittingCalcResult result;
        duct::CalcRouteJointGeometry(shape != 0, material, input, result);
        return result;
    });
}

}  // namespace tarvo::duct
