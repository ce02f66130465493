// Calculator entry points of the flexible-duct engine over its state.
#include "tarvo/duct/flex/kduct_calculator_entries.h"

#include "tarvo/duct/flex/kduct_calculators.h"
#include "tarvo/duct/flex/kduct_state.h"
#include "tarvo/routeedit/section_control.h"

#include "host/editor/document_manager.h"

#include <utility>

namespace tarvo::duct::flex {
namespace {

// Runs whatever the calculator answered, so the outputs are overwritten on failure too. The old
// groups pointer is replaced without being released, so it must not be the last one to a live
// list.
void HandBack(FittingCalcResult&& result, int& rep, KXGroup*& groups, int& repCopy,
              FittingSizeRecord& record, std::wstring& code, double& placementDeg)
{
    rep = repCopy = result.type;
    // Passes the groups to the caller and leaves the result with a null pointer, so only one
    // holder remains.
    groups = std::exchange(result.groups, nullptr);
    record = result.record;
    code = std::move(result.code);
    placementDeg = result.rotationDeg;
}

}  // namespace

// Takes a fresh snapshot on each call, so the engine's sizes and options must be set before an
// entry point runs. The shown size becomes the first end, the current size the second, and runs A
// and B the third and fourth; only the first two carry a diameter.
FlexCalcValues EngineFlexValues()
{
    const KDuctEngineState& engine = KDuctEngine();
    FittingCalcSizes sizes;
    sizes.w1 = engine.shown.width, sizes.h1 = engine.shown.height, sizes.d1 = engine.shown.diameter;
    sizes.w2 = engine.current.width, sizes.h2 = engine.current.height;
    sizes.d2 = engine.current.diameter;
    sizes.w3 = engine.runA.width, sizes.h3 = engine.runA.height;
    sizes.w4 = engine.runB.width, sizes.h4 = engine.runB.height;
    // The sizes must be complete here, as they are handed over in this call; the remaining
    // settings are then written onto the returned values.
    FlexCalcValues values = FlexValues(sizes);
    values.bendRadius = engine.bendRadius;
    values.branchType = engine.branchType;
    values.heightReferenceOffset = engine.heightRefOffset;
    // Unlike the other values, this one comes from the document current at the time of the call,
    // not from the engine state.
    values.sectionMode = CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current());
    return values;
}

}  // namespace tarvo::duct::flex

int KDuctCore_CalcElbowGeometry(int rectangular, int kind, int& rep, KXGroup*& groups, int& repCopy,
                                tarvo::duct::FittingSizeRecord& record, std::wstring& code,
                                double& arm1Deg, double& arm2Deg, double& placementDeg)
{
    tarvo::duct::FittingCalcResult result;
    const int answer = tarvo::duct::flex::CalcElbowGeometry(
        rectangular != 0, kind, arm1Deg, arm2Deg, tarvo::duct::flex::EngineFlexValues(), result);
    tarvo::duct::flex::HandBack(std::move(result), rep, groups, repCopy, record, code, placementDeg);
    return answer;
}

// The unnamed fourth integer is accepted but has no effect on the calculation.
int KDuctCore_CalcTeeGeometry(int rectangular, int style, int kind, int, int& rep, KXGroup*& groups,
                              int& repCopy, tarvo::duct::FittingSizeRecord& record,
                              std::wstring& code, double& arm1Deg, double& arm2Deg, double& arm3Deg,
                              double& placementDeg, int roundBranch, int teeKind)
{
    const tarvo::duct::flex::FlexTeeRequest request{rectangular != 0, style != 0, kind,
                                                    roundBranch != 0, teeKind};
    // The calculator works on one array of three arms, so the separate angles are gathered here
    // and copied back after the call. The copy back does not depend on the answer, so changes made
    // to the array reach the caller even when no tee results.
    double arms[3] = {arm1Deg, arm2Deg, arm3Deg};
    tarvo::duct::FittingCalcResult result;
    const int answer = tarvo::duct::flex::CalcTeeGeometry(
        request, arms, tarvo::duct::flex::EngineFlexValues(), result);
    arm1Deg = arms[0], arm2Deg = arms[1], arm3Deg = arms[2];
    tarvo::duct::flex::HandBack(std::move(result), rep, groups, repCopy, record, code, placementDeg);
    return answer;
}
