// The duct engine's state read into the calculator contract, and the elbow calculators behind the
// engine's calculator seam.
#include "tarvo/duct/fitting/engine_fitting_calculator.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/fitting/detail/engine_calculation.h"
#include "tarvo/duct/fitting/elbow_geometry.h"
#include "tarvo/duct/fitting/rvm_reducer_length.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"

#include "ductform/model/entity_model.h"
#include "tarvo/common/rebuild/rebuild_switches.h"

#include <utility>

namespace tarvo::duct {
namespace {

// The sizes are handed over by position: width, height and diameter of A, the same of B, then
// width and height of ports 1 and 2. The order has to match what FittingCalcSizes expects, since
// two swapped sizes can still compile and would only show as a wrong fitting.
FittingCalcSizes EngineSizes()
{
    const DuctEngineState& engine = DuctEngine();
    const FittingSizeSet& set = engine.fittingSizeSet;
    const FittingPortSizes& port = engine.portSizes;
    return {set.widthA,  set.heightA,  set.diameterA, set.widthB,  set.heightB,
            set.diameterB, port.width1, port.height1,  port.width2, port.height2};
}

using detail::RunOnEngineInput;

// The inclined elbow turning down (second flag set) or up; the parameter angle is the palette's
// explicit elbow angle.
void RunIncline(bool down, int shape, int material, int upDown, double paramAngleDeg, int swhType,
                int inclineOption, FittingGeometry& out)
{
    // The lambda takes the input by value, unlike the ones that only read it, so that it can
    // replace the palette angle in its own copy. Engine state and the caller's angle are left as
    // they are.
    RunOnEngineInput(out, [&](FittingCalcInput input) {
        input.options.paletteElbowAngleDeg = paramAngleDeg;
        return CalcInclineElbow(shape != 0, material, {upDown != 0, down}, inclineOption,
                                swhType != 0, input);
    });
}

}  // namespace

// Reads the engine, the option switches and the current document afresh on every call, so a change
// to any of them counts from the next calculation. Options that belong to one kind of fitting,
// such as alternate or insertingElbowAngleDeg, are not set here; the calculator methods below add
// them to their own copy.
FittingCalcInput EngineFittingInput()
{
    const DuctEngineState& engine = DuctEngine();
    const DuctOptionSwitches& switches = DuctOptions();
    FittingCalcInput input;
    input.sizes = EngineSizes();
    FittingCalcOptions& o = input.options;
    o.joinedRoute = engine.routeJoin;
    o.customerRvm = tarvo::Settings().rvmCustomer;
    o.rvmReducingRule = RvmPaletteChoosesReducing();
    o.busDuctRoute = engine.busDuctRoute != 0;
    o.sameSizeElbow = engine.preview.sameSizeElbow != 0;
    o.paletteElbowCode = switches.elbowCode;
    // The palette code above is taken even when empty, but an empty bus-duct code is skipped, so
    // that the field keeps the value FittingCalcOptions starts with.
    if (!switches.busDuctElbowCode.empty())
        o.busDuctElbowCode = switches.busDuctElbowCode;
    o.sideOffset = engine.sideOffsetPreset;
    o.slopeAngleDeg = engine.inclinePreset;
    // Only this flag tells whether a rebuild is running. The three stored values below are filled
    // from the kept fitting either way, so their presence proves nothing.
    o.rebuild.active = tarvo::routeedit::HatchClipOff != 0;
    o.rebuild.storedVsNo = engine.keptFitting.vsNo;
    o.rebuild.storedOffset = engine.keptFitting.z3;
    o.rebuild.storedCode = engine.keptFitting.code;
    o.sectionDrawing = CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current());
    return input;
}

void MoveToGeometry(FittingCalcResult&& result, FittingGeometry& geometry)
{
    geometry.result = result.result;
    geometry.type = result.type;
    geometry.code = std::move(result.code);
    geometry.sizes = result.record;
    geometry.doubleLineAngleDeg = result.rotationDeg;
    // With xyView 2 and type 3 the number is 2; with xyView 0 and type 3 it falls back to 3.
    geometry.vsNo = result.xyView != 0 ? result.xyView : result.type;
    // Clearing the source pointer leaves geometry as the one holder of the groups, so they cannot
    // be freed a second time through result.
    geometry.groups = std::exchange(result.groups, nullptr);
}

// The turn is tested after the calculation, on the arm angles as they stand by then, so the
// palette angle agrees with what the caller gets back. If the two arms form no elbow, the palette
// keeps the angle of the previous one.
void EngineFittingCalculator::CalcElbowGeometry(int shape, int material, double& arm1Deg,
                                                double& arm2Deg, FittingGeometry& out)
{
    RunOnEngineInput(out, [&](const FittingCalcInput& input) {
        return CalcPlanElbow(shape != 0, material, arm1Deg, arm2Deg, input);
    });
    // The palette shows the angle of the elbow last laid out in plan.
    if (const ElbowTurn turn = TestElbowTurn(arm1Deg, arm2Deg); turn.type != kNoFitting)
        DuctEngine().paletteElbowAngleDeg = turn.angleDeg;
}

// Makes the same call as CalcElbowGeometryEx with the alternate option switched on in its own copy
// of the input. The second direction flag is no argument in either method: both read it from the
// engine's upDown, which therefore has to be set before the call.
void EngineFittingCalculator::CalcElbowGeometryAlt(int shape, int material, int upDown,
                                                   int option, FittingGeometry& out)
{
    RunOnEngineInput(out, [&](FittingCalcInput input) {
        input.options.alternate = true;
        return CalcSideViewElbow(shape != 0, material, {upDown != 0, DuctEngine().upDown != 0},
                                 option, kNoFitting, input);
    });
}

void EngineFittingCalculator::CalcElbowGeometryEx(int shape, int material, int upDown, int option,
                                                  FittingGeometry& out)
{
    RunOnEngineInput(out, [&](const FittingCalcInput& input) {
        return CalcSideViewElbow(shape != 0, material, {upDown != 0, DuctEngine().upDown != 0},
                                 option, kNoFitting, input);
    });
}

// The angle comes by reference because the interface asks for it, but it is passed on by value, so
// the caller's variable never changes here. The same holds for the upward elbow.
void EngineFittingCalculator::CalcInclineDownElbowGeometry(int shape, int material, int upDown,
                                                           double& paramAngleDeg, int swhType,
                                                           int inclineOption, FittingGeometry& out)
{
    RunIncline(true, shape, material, upDown, paramAngleDeg, swhType, inclineOption, out);
}

void EngineFittingCalculator::CalcInclineUpElbowGeometry(int shape, int material, int upDown,
                                                         double& paramAngleDeg, int swhType,
                                                         int inclineOption, FittingGeometry& out)
{
    RunIncline(false, shape, material, upDown, paramAngleDeg, swhType, inclineOption, out);
}

// doubleAngleDeg is only an input, the angle of the elbow being inserted; nothing is written back
// to it. swhType is passed on as a number, whereas the incline elbows reduce it to a yes or no.
// The last step must follow RunOnEngineInput, because out.type belongs to this elbow only once
// that has filled it.
void EngineFittingCalculator::Calc45ElbowGeometry(int shape, int, int material, int upDown,
                                                  int swingNo, double arm1Deg, double arm2Deg,
                                                  double& doubleAngleDeg, int swhType,
                                                  FittingGeometry& out)
{
    RunOnEngineInput(out, [&](FittingCalcInput input) {
        input.options.insertingElbowAngleDeg = doubleAngleDeg;
        return Calc45Elbow(shape != 0, material, {upDown != 0, swingNo != 0}, swhType, arm1Deg,
                           arm2Deg, input);
    });
    // The writers read this result as the elbow's kind: 0 when there is none.
    out.result = out.type;
}

void EngineFittingCalculator::CalcXYElbowGeometry(int shape, int, int material, int upDown,
                                                  int swingNo, double arm1, double arm2, int,
                                                  FittingGeometry& out)
{
    RunOnEngineInput(out, [&](const FittingCalcInput& input) {
        // The X and Y variants are round elbows: a rectangular duct has none.
        return CalcXYElbow(shape != 0, material, upDown != 0, swingNo != 0, arm1, arm2, input);
    });
}

// Each call installs a new object. The class has no data members and reads its state from the
// engine, so replacing an earlier instance loses nothing.
void InstallEngineFittingCalculator()
{
    SetFittingCalculator(std::make_shared<EngineFittingCalculator>());
}

}  // namespace tarvo::duct
