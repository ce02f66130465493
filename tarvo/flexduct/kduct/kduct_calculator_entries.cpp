// Calculator entry points of the flexible-duct engine over its state.
#include "tarvo/flexduct/kduct/kduct_calculator_entries.h"

#include "ductform/model/entity_model.h"
#include "tarvo/flexduct/kduct/kduct_sized_dispatch.h"
#include "tarvo/flexduct/kduct/kduct_calculators.h"
#include "tarvo/flexduct/kduct/kduct_records.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <utility>
#include <vector>

namespace tarvo::duct::flex {
namespace {

// Moves one calculator result into the caller's separate output variables; RunOverEngine and the
// plan tee entry both end here. The old value of groups is overwritten without being freed, so a
// caller that reuses the variable has to free the earlier groups first. The copy does not depend
// on the calculator's answer: a refused fitting replaces rep, record, code and placement as well.
void HandBack(FittingCalcResult&& result, int& rep, KXGroup*& groups, int& repCopy,
              FittingSizeRecord& record, std::wstring& code, double& placementDeg)
{
    // A representation the caller passed in through rep is lost at this point, so an entry whose
    // calculator needs it takes a copy beforehand (typeIn).
    rep = repCopy = result.type;
    // Ownership moves with the pointer: the result is left holding null, and the caller's variable
    // now names the groups.
    groups = std::exchange(result.groups, nullptr);
    record = result.record;
    code = std::move(result.code);
    placementDeg = result.rotationDeg;
}

// Runs calc(values, result) over the engine state and hands its outputs back.
template <class Calc>
int RunOverEngine(Calc&& calc, int& rep, KXGroup*& groups, int& repCopy, FittingSizeRecord& record,
                  std::wstring& code, double& placementDeg)
{
    // Built anew per call, so nothing from an earlier fitting can show up in the outputs when a
    // calculator refuses early.
    FittingCalcResult result;
    // The engine state is read at this moment, so sizes, bend radius and branch type must be in
    // place before an entry point is called. The temporary values live until calc has returned;
    // the lambdas take them by reference and must not keep that reference.
    const int answer = calc(EngineFlexValues(), result);
    // Has to follow calc, since the lambdas work on the caller's variables by reference. The
    // calculator's answer is kept aside and returned unchanged.
    HandBack(std::move(result), rep, groups, repCopy, record, code, placementDeg);
    return answer;
}

// Tells whether a direction is parallel to the X axis in either sense, for any number of turns.
// 179.6 rounds to 180 and -180 leaves remainder 0, so both count; 89 leaves 89 and does not.
bool AlongX(double directionDeg)
{
    // Rounded before the remainder is taken, so a direction a fraction of a degree off the axis
    // still counts as lying on it.
    const long long whole = std::llround(directionDeg);
    return ((whole % 180) + 180) % 180 == 0;
}

}  // namespace

// Takes a snapshot of the engine state in the numbering the calculators use: the shown size
// becomes number 1, the current size number 2, run A number 3 and run B number 4. Swapping two of
// these would still compile, but would put the sizes on the wrong arms of a fitting. Later changes
// to the engine sizes do not reach values already returned.
FlexCalcValues EngineFlexValues()
{
    const KDuctEngineState& engine = KDuctEngine();
    FittingCalcSizes sizes;
    sizes.w1 = engine.shown.width, sizes.h1 = engine.shown.height, sizes.d1 = engine.shown.diameter;
    sizes.w2 = engine.current.width, sizes.h2 = engine.current.height;
    sizes.d2 = engine.current.diameter;
    // The two runs hand over width and height but no diameter. The rectangular tee reads them in
    // place of the current size when startPartKind is 2.
    sizes.w3 = engine.runA.width, sizes.h3 = engine.runA.height;
    sizes.w4 = engine.runB.width, sizes.h4 = engine.runB.height;
    // Comes before the assignments below because it creates the whole struct, with the sizes and
    // the default drawing callback; the engine's remaining settings are then laid over it.
    FlexCalcValues values = FlexValues(sizes);
    values.bendRadius = engine.bendRadius;
    values.branchType = engine.branchType;
    values.heightReferenceOffset = engine.heightRefOffset;
    // Looked up on each call, so the mode follows the user when another document becomes current.
    values.sectionMode = CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current());
    return values;
}

// Differs from EngineFlexValues in the drawing callback alone, so a parameter writer works from
// the same sizes and settings as the entry points that draw.
FlexCalcValues WriterFlexValues()
{
    FlexCalcValues values = EngineFlexValues();
    // Replaces the callback FlexValues installed, and therefore has to come after the call above.
    values.input.draw = &KDuctCore_SizeFittingShape;
    return values;
}

}  // namespace tarvo::duct::flex

int KDuctCore_CalcElbowGeometry(int rectangular, int kind, int& rep, KXGroup*& groups, int& repCopy,
                                tarvo::duct::FittingSizeRecord& record, std::wstring& code,
                                double& arm1Deg, double& arm2Deg, double& placementDeg)
{
    // The arm angles are captured by reference and go straight to the calculator, which writes
    // their whole-degree values back. The caller's angles are thus changed even when the elbow is
    // refused.
    return tarvo::duct::flex::RunOverEngine(
        [&](const tarvo::duct::flex::FlexCalcValues& values, tarvo::duct::FittingCalcResult& out) {
            return tarvo::duct::flex::CalcElbowGeometry(rectangular != 0, kind, arm1Deg, arm2Deg,
                                                        values, out);
        },
        rep, groups, repCopy, record, code, placementDeg);
}

// Does the same work as RunOverEngine, written out, with the three angles carried through an array
// because the calculator takes them as one. The unnamed int keeps its place in the argument list.
int KDuctCore_CalcTeeGeometry(int rectangular, int style, int kind, int, int& rep, KXGroup*& groups,
                              int& repCopy, tarvo::duct::FittingSizeRecord& record,
                              std::wstring& code, double& arm1Deg, double& arm2Deg, double& arm3Deg,
                              double& placementDeg, int roundBranch, int teeKind)
{
    // Filled by position, so the order here has to match the members of FlexTeeRequest:
    // rectangular, style, kind, round branch, tee kind.
    const tarvo::duct::flex::FlexTeeRequest request{rectangular != 0, style != 0, kind,
                                                    roundBranch != 0, teeKind};
    double arms[3] = {arm1Deg, arm2Deg, arm3Deg};
    tarvo::duct::FittingCalcResult result;
    const int answer = tarvo::duct::flex::CalcTeeGeometry(
        request, arms, tarvo::duct::flex::EngineFlexValues(), result);
    // Copied back whatever the answer is, because the calculator rounds the arms before it decides
    // whether it can build the tee.
    arm1Deg = arms[0], arm2Deg = arms[1], arm3Deg = arms[2];
    tarvo::duct::flex::HandBack(std::move(result), rep, groups, repCopy, record, code, placementDeg);
    return answer;
}

namespace flex = tarvo::duct::flex;
using tarvo::duct::FittingCalcResult;
using tarvo::duct::FittingSizeRecord;
using flex::FlexCalcValues;

namespace tarvo::duct::flex {
namespace {

// The side-view elbow, with the alternate-elbow flag set for the call when alternate.
int SideViewElbow(bool alternate, int rectangular, int kind, int first, int second, int sizeKind,
                  int& rep, KXGroup*& groups, int& repCopy, FittingSizeRecord& record,
                  std::wstring& code, double& placementDeg)
{
    // Copied before the calculation because rep is an input and an output in one variable, and
    // HandBack overwrites it with the new representation.
    const int typeIn = rep;
    // The two calculators share one signature, so a single call below serves both; a parameter
    // added to one has to be added to the other.
    const auto calc = alternate ? CalcElbowGeometryAlt : CalcElbowGeometryEx;
    return RunOverEngine(
        [&](const FlexCalcValues& values, FittingCalcResult& out) {
            return calc(rectangular != 0, kind, first != 0, second != 0, sizeKind, typeIn, values,
                        out);
        },
        rep, groups, repCopy, record, code, placementDeg);
}

}  // namespace
}  // namespace tarvo::duct::flex

int KDuctCore_CalcElbowGeometryEx(int rectangular, int kind, int first, int second, int sizeKind,
                                  int& rep, KXGroup*& groups, int& repCopy,
                                  FittingSizeRecord& record, std::wstring& code,
                                  double& placementDeg)
{
    return flex::SideViewElbow(false, rectangular, kind, first, second, sizeKind, rep, groups,
                               repCopy, record, code, placementDeg);
}

// Same arguments and outputs as the Ex form; the leading true is what selects the other
// calculator.
int KDuctCore_CalcElbowGeometryAlt(int rectangular, int kind, int first, int second, int sizeKind,
                                   int& rep, KXGroup*& groups, int& repCopy,
                                   FittingSizeRecord& record, std::wstring& code,
                                   double& placementDeg)
{
    return flex::SideViewElbow(true, rectangular, kind, first, second, sizeKind, rep, groups,
                               repCopy, record, code, placementDeg);
}

int KDuctCore_Calc45ElbowGeometry(int rectangular, int kind, int flag, int side, int sizeArg,
                                  double angle1Deg, double angle2Deg, int& rep, KXGroup*& groups,
                                  int& repCopy, FittingSizeRecord& record, std::wstring& code,
                                  double& placementDeg)
{
    // The two angles arrive by value, so unlike the plan elbow the caller's own angles stay as
    // they were.
    return flex::RunOverEngine(
        [&](const FlexCalcValues& values, FittingCalcResult& out) {
            return flex::Calc45ElbowGeometry(rectangular != 0, kind, flag != 0, side != 0, sizeArg,
                                             angle1Deg, angle2Deg, values, out);
        },
        rep, groups, repCopy, record, code, placementDeg);
}

// Shared by the down and up entries, which fix the down argument. Any nonzero flag counts as set,
// while kind and armChoice are passed on as numbers.
int KDuctCore_CalcInclineElbowGeometry(int rectangular, int kind, int side, int down,
                                       int armChoice, int firstSize, int& rep, KXGroup*& groups,
                                       int& repCopy, FittingSizeRecord& record,
                                       std::wstring& code, double& placementDeg)
{
    return flex::RunOverEngine(
        [&](const FlexCalcValues& values, FittingCalcResult& out) {
            return flex::CalcInclineElbowGeometry(rectangular != 0, kind, side != 0, down != 0,
                                                  armChoice, firstSize != 0, values, out);
        },
        rep, groups, repCopy, record, code, placementDeg);
}

int KDuctCore_CalcInclineDownElbowGeometry(int rectangular, int kind, int side, int armChoice,
                                           int firstSize, int& rep, KXGroup*& groups,
                                           int& repCopy, FittingSizeRecord& record,
                                           std::wstring& code, double& placementDeg)
{
    // The literal 1 stands in the down position, between side and armChoice. All of these are
    // ints, so a shifted argument would go unnoticed by the compiler.
    return KDuctCore_CalcInclineElbowGeometry(rectangular, kind, side, 1, armChoice, firstSize,
                                              rep, groups, repCopy, record, code, placementDeg);
}

int KDuctCore_CalcInclineUpElbowGeometry(int rectangular, int kind, int side, int armChoice,
                                         int firstSize, int& rep, KXGroup*& groups, int& repCopy,
                                         FittingSizeRecord& record, std::wstring& code,
                                         double& placementDeg)
{
    // Same call as the down form with 0 in the down position.
    return KDuctCore_CalcInclineElbowGeometry(rectangular, kind, side, 0, armChoice, firstSize,
                                              rep, groups, repCopy, record, code, placementDeg);
}

int KDuctCore_CalcXYElbowGeometry(int rectangular, int kind, int side, int second, int& rep,
                                  KXGroup*& groups, int& repCopy, FittingSizeRecord& record,
                                  std::wstring& code, double& arm1Deg, double& arm2Deg,
                                  double& placementDeg)
{
    return flex::RunOverEngine(
        [&](const FlexCalcValues& values, FittingCalcResult& out) {
            // The arms are handed over as the caller's own variables, with no local copies in
            // between, so there is nothing to copy back afterwards.
            return flex::CalcXYElbowGeometry(rectangular != 0, kind, side != 0, second != 0,
                                             arm1Deg, arm2Deg, values, out);
        },
        rep, groups, repCopy, record, code, placementDeg);
}

int KDuctCore_CalcCrossGeometry(int rectangular, int kind, int& rep, KXGroup*& groups,
                                int& repCopy, FittingSizeRecord& record, std::wstring& code,
                                double& arm1Deg, double& arm2Deg, double& arm3Deg,
                                double& arm4Deg, double& placementDeg)
{
    // The calculator takes the four arms as one array, so they are gathered here and spread out
    // again after the call.
    double arms[4] = {arm1Deg, arm2Deg, arm3Deg, arm4Deg};
    const int answer = flex::RunOverEngine(
        [&](const FlexCalcValues& values, FittingCalcResult& out) {
            return flex::CalcCrossGeometry(rectangular != 0, kind, arms, values, out);
        },
        rep, groups, repCopy, record, code, placementDeg);
    // Runs after RunOverEngine has finished and for any answer, so the caller sees the arms as the
    // calculator left them.
    arm1Deg = arms[0], arm2Deg = arms[1], arm3Deg = arms[2], arm4Deg = arms[3];
    return answer;
}

int KDuctCore_CalcHopperGeometry(int rectangular, int kind, int alignment, int mode,
                                 double givenLength, double givenOffset, int& rep,
                                 KXGroup*& groups, int& repCopy, FittingSizeRecord& record,
                                 std::wstring& code, double& placementDeg)
{
    // A reference into the engine state, not a copy: what the calculator writes stays there after
    // this call until the next reducer clears it. Code that needs the marker has to read it before
    // then.
    tarvo::duct::HopperMarker& marker = flex::KDuctEngine().hopperMarker;
    marker = {};
    return flex::RunOverEngine(
        [&](const FlexCalcValues& values, FittingCalcResult& out) {
            // The marker travels by pointer beside the normal outputs and is not part of what
            // HandBack copies.
            return flex::CalcHopperGeometry(rectangular != 0, kind, alignment, mode, givenLength,
                                            givenOffset, values, out, &marker);
        },
        rep, groups, repCopy, record, code, placementDeg);
}

int KDuctCore_CalcSModelGeometry(int rectangular, int kind, int sameSize, int& rep,
                                 KXGroup*& groups, int& repCopy, FittingSizeRecord& record,
                                 std::wstring& code, double& placementDeg)
{
    return flex::RunOverEngine(
        [&](const FlexCalcValues& values, FittingCalcResult& out) {
            return flex::CalcSModelGeometry(rectangular != 0, kind, sameSize != 0, values, out);
        },
        rep, groups, repCopy, record, code, placementDeg);
}

// Returns nothing, so a caller learns whether a transition was drawn from its outputs;
// KDuctCore_CalcSquareCircleLength tests groups for null.
void KDuctCore_CalcSquareCircleGeometry(int roundToRect, int centring, int side, int& rep,
                                        KXGroup*& groups, int& repCopy, FittingSizeRecord& record,
                                        std::wstring& code, double& placementDeg)
{
    flex::RunOverEngine(
        [&](const FlexCalcValues& values, FittingCalcResult& out) {
            flex::CalcSquareCircleGeometry(roundToRect != 0, centring != 0, side, values, out);
            // A placeholder answer, there because RunOverEngine expects an int from its callable;
            // the value is dropped.
            return 0;
        },
        rep, groups, repCopy, record, code, placementDeg);
}

int KDuctCore_CalcRouteJointGeometry(int rectangular, int& rep, KXGroup*& groups, int& repCopy,
                                     FittingSizeRecord& record, std::wstring& code,
                                     double& placementDeg)
{
    // No duct kind is involved here, and rep serves as an output only.
    return flex::RunOverEngine(
        [&](const FlexCalcValues& values, FittingCalcResult& out) {
            return flex::CalcRouteJointGeometry(rectangular != 0, values, out);
        },
        rep, groups, repCopy, record, code, placementDeg);
}

int KDuctCore_CalcRouteTeeGeometry(int rectangular, int style, int kind, int teeKind, int& rep,
                                   KXGroup*& groups, double runDirectionDeg, int& repCopy,
                                   FittingSizeRecord& record, std::wstring& code)
{
    const flex::FlexTeeRequest request{rectangular != 0, style != 0, kind, false, teeKind};
    // Must be read before RunOverEngine, which replaces rep with the representation of the
    // finished tee.
    const int typeIn = rep;
    double placementDeg = 0.0;  // the route tee is placed by its caller along the route
    return flex::RunOverEngine(
        [&](const FlexCalcValues& values, FittingCalcResult& out) {
            // The direction reaches the calculator as a yes or no: 0 and 180 give true, 90 and 45
            // both give false.
            return flex::CalcRouteTeeGeometry(request, typeIn, flex::AlongX(runDirectionDeg),
                                              values, out);
        },
        rep, groups, repCopy, record, code, placementDeg);
}

int KDuctCore_CalcRiserTeeGeometry(int rectangular, int style, int kind, int down, int firstFlag,
                                   int secondFlag, int branchKind, int& rep, KXGroup*& groups,
                                   int& repCopy, FittingSizeRecord& record, std::wstring& code,
                                   double& placementDeg)
{
    // Round branch and tee kind are fixed to off and 0; the riser's branch choice goes separately
    // as branchKind in the call below.
    const flex::FlexTeeRequest request{rectangular != 0, style != 0, kind, false, 0};
    return flex::RunOverEngine(
        [&](const FlexCalcValues& values, FittingCalcResult& out) {
            return flex::CalcRiserTeeGeometry(request, down != 0, firstFlag != 0, secondFlag != 0,
                                              branchKind, values, out);
        },
        rep, groups, repCopy, record, code, placementDeg);
}

int KDuctCore_CalcRiserDownTeeGeometry(int rectangular, int style, int kind, int firstFlag,
                                       int secondFlag, int branchKind, int& rep, KXGroup*& groups,
                                       int& repCopy, FittingSizeRecord& record,
                                       std::wstring& code, double& placementDeg)
{
    // Passes 1 for down, directly after kind; the remaining arguments keep their order.
    return KDuctCore_CalcRiserTeeGeometry(rectangular, style, kind, 1, firstFlag, secondFlag,
                                          branchKind, rep, groups, repCopy, record, code,
                                          placementDeg);
}

int KDuctCore_CalcRiserUpTeeGeometry(int rectangular, int style, int kind, int firstFlag,
                                     int secondFlag, int branchKind, int& rep, KXGroup*& groups,
                                     int& repCopy, FittingSizeRecord& record, std::wstring& code,
                                     double& placementDeg)
{
    // Passes 0 for down and is otherwise the same call as the down form.
    return KDuctCore_CalcRiserTeeGeometry(rectangular, style, kind, 0, firstFlag, secondFlag,
                                          branchKind, rep, groups, repCopy, record, code,
                                          placementDeg);
}

int KDuctCore_CalcXTeeGeometry(int rectangular, int kind, int side, int& rep, KXGroup*& groups,
                               int& repCopy, FittingSizeRecord& record, std::wstring& code,
                               double& arm1Deg, double& arm2Deg, double& arm3Deg,
                               double& placementDeg)
{
    // Three arms through a local array, in the caller's order, and back out below.
    double arms[3] = {arm1Deg, arm2Deg, arm3Deg};
    const int answer = flex::RunOverEngine(
        [&](const FlexCalcValues& values, FittingCalcResult& out) {
            return flex::CalcXTeeGeometry(rectangular != 0, kind, side != 0, arms, values, out);
        },
        rep, groups, repCopy, record, code, placementDeg);
    arm1Deg = arms[0], arm2Deg = arms[1], arm3Deg = arms[2];
    return answer;
}

// Draws a whole transition just to measure it, so the engine sizes must be set first. The
// representation, record, code and placement it produces are thrown away.
double KDuctCore_CalcSquareCircleLength(int rectangular, int passedOn)
{
    constexpr double kFallbackLength = 200.0;
    // Starts at null, so the test below can tell a transition that was not drawn from one that
    // was.
    int rep = 0, repCopy = 0;
    KXGroup* groups = nullptr;
    FittingSizeRecord record{};
    std::wstring code;
    double placementDeg = 0.0;
    // The 0 is the centring flag, so the length is that of the transition drawn without centring.
    KDuctCore_CalcSquareCircleGeometry(rectangular, 0, passedOn, rep, groups, repCopy, record, code,
                                       placementDeg);
    std::vector<host::Point3d> points;
    // Measured before the groups are freed, as the distance is taken from them. The points are a
    // by-product and go unused. The fallback is multiplied by the display factor, so a factor of 2
    // gives 400, while a measured distance is returned as it is.
    const double length = groups != nullptr ? KDuctCore_GetGroupConnectDistance(groups, points)
                                            : kFallbackLength * flex::KDuctEngine().displayFactor;
    // Reached on both paths, and the last use of the groups; the returned length is a plain number
    // that does not depend on them.
    KXFreeGroupAll(&groups);
    return length;
}
