// The single-line rebuild of a placed fitting: the engine values set for the call, the chosen
// in-place redraw on the open reference, the scale and flag written, everything restored.
#include "tarvo/duct/parts/fitting_kind_rebuild.h"
#include "tarvo/duct/parts/fitting_kind_rebuild_rules.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/parts/fitting_redraw.h"
#include "tarvo/duct/plan/inplace_redraw.h"
#include "tarvo/duct/plan/riser45_redraw.h"
#include "tarvo/duct/plan/tee_cross_elbow_redraw.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/scale3d.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tarvo::duct {
namespace {

// The cast drops the fraction instead of rounding, so 199.9 becomes "199" and -0.5 becomes "0".
std::wstring SizeTextOf(double value)
{
    return host::Format(L"%d", static_cast<int>(value));
}

// The size texts the vertical duct and the 45-degree parts are written with.
void SetSizeTexts(const SingleLineItems& items)
{
    // The texts sit in the shared engine state, so they must be filled before the routine is
    // called. RebuildSingleLineWith does this only for StandDuct, Elbow45 and Tee45.
    DuctSizeTexts& texts = DuctEngine().sizeTexts;
    texts.diameter = SizeTextOf(items.d1);
    texts.width = SizeTextOf(items.w1);
    texts.height = SizeTextOf(items.h1);
}

// Scratch storage for the routines' point arguments. Nothing reads the points afterwards, and they
// go away when CallSingleLineRoutine returns.
struct RoutinePoints {
    host::Point3d p[4];
};

// Calls the routine on the open entity with the arguments of its kind.
void CallSingleLineRoutine(host::Entity* e, const SingleLineItems& it, const SingleLineCall& call,
                 const host::Point3d& at, int standPattern, int& previousFlag)
{
    const int s = it.shapeFlag;
    const int b = it.branchType;
    const int w = it.whisker;
    RoutinePoints pts;
    auto& p = pts.p;
    using R = SingleLineRoutine;
    // Each case passes its arguments in the order of its own routine, and that order differs:
    // upDown comes before the centre in RiserDownElbow and after the points in RiserUpElbow. The
    // routines' results are dropped, so the caller cannot learn here that a redraw failed.
    switch (call.routine) {
    case R::None: break;
    case R::Elbow:
        (void)DuctCore_RedrawElbowBlock(e, s, b, w, it.arm[0], it.arm[1], p[0], p[1], 0, 0);
        break;
    case R::RiserUpElbow:
        (void)DuctCore_RedrawRiserUpElbowBlock(e, s, b, w, at, it.arm[0], p[0], p[1], 0, 0,
                                               it.upDown, it.swingType, 0);
        break;
    case R::RiserDownElbow:
        (void)DuctCore_RedrawRiserDownElbowBlock(e, s, b, w, it.upDown, at, it.arm[0], p[0], p[1],
                                                 0, 0, it.swingType, 0);
        break;
    // Both inclined elbows share one routine; the flag after the whisker is true for the falling
    // one.
    case R::InclineElbowRising:
    case R::InclineElbowFalling:
        (void)DuctCore_RedrawInclineElbowBlock(e, s, b, w, call.routine == R::InclineElbowFalling,
                                               call.inclineAngle, p[0], p[1], 0, 0, 0);
        break;
    case R::Tee: {
        // The tee's arm angles go through KXComn_AngleAptitude first, while the cross below passes
        // its arms as they were read.
        const double arms[3] = {KXComn_AngleAptitude(it.arm[0]), KXComn_AngleAptitude(it.arm[1]),
                                KXComn_AngleAptitude(it.arm[2])};
        host::Point3d ends[3];
        const double offsets[3] = {call.teeValueA, call.teeValueB, 0.0};
        // The routines move the reference to the centre given: its own insertion point.
        (void)DuctCore_RedrawTeeBlock(e, s, b, w, at, arms, ends, it.vsNo, offsets, 0, 0, 0,
                                      call.ptcg);
        break;
    }
    case R::RiserUpTee:
        (void)DuctCore_RedrawRiserUpTeeBlock(e, s, b, w, it.upDown, at, it.arm[0], it.arm[1],
                                             it.arm[2], p[0], p[1], p[2], 0, 0, 0, call.ptcg,
                                             it.swingType);
        break;
    case R::RiserDownTee:
        (void)DuctCore_RedrawRiserDownTeeBlock(e, s, b, w, it.upDown, at, it.arm[0], it.arm[1],
                                               it.arm[2], p[0], p[1], p[2], 0, 0, 0, call.ptcg,
                                               it.swingType);
        break;
    case R::Cross: {
        const double arms[4] = {it.arm[0], it.arm[1], it.arm[2], it.arm[3]};
        host::Point3d ends[4];
        (void)DuctCore_RedrawCrossBlock(e, s, b, w, at, arms, ends, 0, 0);
        break;
    }
    // This is the one case that uses previousFlag. The second of the three hle values comes from
    // the planned call and not from the items.
    case R::Hopper:
        (void)DuctCore_RedrawHopperBlock(e, s, b, w, 0, at, it.arm[0], p[0], p[1], 0, 0, call.ptcg,
                                         it.hflg, it.hle[0], call.hle2, it.hle[2], it.arm[1],
                                         &it.offset, &previousFlag);
        break;
    case R::SquareCircle: {
        // The routine gets the address of a local copy, so whatever it does with the value cannot
        // reach the constant items.
        double s2 = it.s2;
        (void)DuctCore_RedrawSquareCircleBlock(e, s, b, w, it.conversion, at, it.arm[0], p[0],
                                               p[1], 0, 0, call.ptcg, &s2);
        break;
    }
    case R::StandDuct:
        (void)DuctCore_RedrawStandDuctBlock(e, 0, s, b, 0, it.arm[0], it.singleLineAngle,
                                            it.doubleLineAngle, at, it.singlePlacement,
                                            standPattern, p[0], p[1]);
        break;
    case R::Elbow45:
        (void)DuctCore_Redraw45ElbowBlock(e, s, b, w, it.upDown, it.swingNo, at, it.arm[0],
                                          it.arm[1], p[0], p[1], 0, 0, it.swingType);
        break;
    case R::Tee45:
        (void)DuctCore_Redraw45TeeBlock(e, s, b, w, it.upDown, it.swingNo, it.arm[0], it.arm[1],
                                        it.arm[2], at, p[0], p[1], p[2], 0);
        break;
    case R::RouteJoint:
        (void)DuctCore_RedrawRouteJointBlock(e, s, b, w, at, it.arm[0], p[0], p[1], 0, 0);
        break;
    case R::FallingTee: break;  // the flexible engine's alone
    }
}

// At the time of the call the shared block scale already holds the single-line scale, because
// RebuildSingleLineWith sets it before drawing. It must therefore be asked before that function
// puts the saved scale back. A single-line scale of 0.5 gives the reference the factors 0.5, 0.5,
// 0.5, unless the routine changes the shared value in between.
double DuctReferenceScale(const SingleLineItems& /*items*/, const SingleLineCall& /*call*/)
{
    return PartState().blockScale;
}

int DuctStandPattern(host::ObjectId fitting)
{
    // The lookup also fills a text, which is not needed here and is dropped.
    std::wstring use;
    return DuctParts_GetPartStandPattern(fitting, use);
}

// Built on the first call and shared from then on. The bend radius hooks stay null, which makes
// RebuildSingleLineWith skip that step, and flexible, blockScale and openingMark keep their
// defaults. The other hooks are called without a null test, so a new rule set has to fill them.
const SingleLineRebuildRules& DuctSingleLineRules()
{
    static const SingleLineRebuildRules rules = [] {
        SingleLineRebuildRules r;
        r.saveDisplay = &DuctCore_SaveDisplayScale;
        r.setDisplay = &DuctCore_SetDisplayScale;
        // The restore function's result is dropped in a wrapper because the field takes a function
        // returning void; the plus turns the lambda into a plain function pointer.
        r.restoreDisplay = +[] { (void)DuctCore_RestoreDisplayScale(); };
        r.standPattern = &DuctStandPattern;
        r.linkKind = &DuctCore_GetLinkKind;
        r.draw = &CallSingleLineRoutine;
        r.referenceScale = &DuctReferenceScale;
        r.setFlag = &DuctParts_SetSingleDoubleFlag;
        return r;
    }();
    return rules;
}

}  // namespace

// Twice the largest of diameter, width and height, with a lower bound that depends on the shape. A
// round duct with d1 50 uses the bound 80 and gives 160; a rectangular one of 150 x 100 uses 200
// and gives 400; one of 400 x 300 gives 800.
double StandOpeningLength(const SingleLineItems& it)
{
    const double least = it.shapeFlag == 1 ? 200.0 : 80.0;
    return 2.0 * std::max({it.d1, it.w1, it.h1, least});
}

int RebuildSingleLineWith(const SingleLineRebuildRules& rules, host::ObjectId fitting,
                          const host::StringList& para)
{
    // This exit stands before any shared value is changed. Past this point a return must not skip
    // the restoring steps at the end.
    if (para.empty())
        return 0;
    const double symbolLength = DuctCore_GetSymbolLength();
    SingleLineItems items;
    ReadSingleLineItems(para, items, rules.flexible);

    DuctEngineState& engine = DuctEngine();
    engine.fittingRebuildMode = 1;
    // A reference to the shared value, not a copy: assigning to it changes what DuctReferenceScale
    // and the routines see.
    double& blockScale = PartState().blockScale;
    const double savedBlockScale = blockScale;
    rules.saveDisplay();
    if (rules.blockScale)
        blockScale = items.singleLineScale;
    rules.setDisplay(items.singleLineScale);
    // The radius is touched only when both hooks exist, so it is never set without a saved value
    // to put back.
    const bool bendRadius = rules.getBendRadius != nullptr && rules.setBendRadius != nullptr;
    const int savedBendRadius = bendRadius ? rules.getBendRadius() : 0;
    if (bendRadius)
        rules.setBendRadius(static_cast<int>(items.bendRadius));

    host::Point3d at;
    (void)RootComn_GetOriginPoint(fitting, at);
    // The plan is fixed once here; the setup, the drawing and the cleanup below all branch on the
    // same constant call and so stay in step.
    const SingleLineCall call = PlanSingleLineCall(items, at, rules.flexible);
    SingleLineHints& hints = SingleLineEngineHints();

    int standPattern = 0;
    int previousFlag = 0;
    bool fittingsSaved = false;
    // Values the chosen routine takes from shared state are prepared here, and lookups by the
    // part's id are made here too, before the part is opened for write.
    switch (call.routine) {
    case SingleLineRoutine::StandDuct:
        SetSizeTexts(items);
        standPattern = rules.standPattern(fitting);
        break;
    case SingleLineRoutine::Elbow45:
    case SingleLineRoutine::Tee45: SetSizeTexts(items); break;
    case SingleLineRoutine::Tee:
        if (call.teeMainAngleHint) {
            hints.teeMainAngleOn = true;
            hints.teeMainAngle = items.doubleLineAngle;
        }
        break;
    // The cross mode is switched on only when the part's own record names a program; a missing or
    // empty item leaves the hint as it is.
    case SingleLineRoutine::Cross: {
        std::wstring code;
        if (DuctParts_GetDuctParaValue(fitting, code, L"複線PG:") == 0 && !code.empty())
            hints.crossMode = 1;
        break;
    }
    // The old link flag has to be read now, because the flag is overwritten with 0 after the
    // drawing. The fitting parameters are saved before being replaced. With w1 400 and w2 300, an
    // unreversed hopper passes 300 then 400, and a reversed one passes 400 then 300.
    case SingleLineRoutine::Hopper:
        previousFlag = rules.linkKind(fitting);
        DuctCore_SaveFittingParams();
        fittingsSaved = true;
        if (items.reversed == 0)
            DuctCore_SetFittingParams(items.w2, items.w1, items.h2, items.h1, items.d2, items.d1,
                                      0.0);
        else
            DuctCore_SetFittingParams(items.w1, items.w2, items.h1, items.h2, items.d1, items.d2,
                                      0.0);
        break;
    default: break;
    }

    // With no routine the part is neither opened nor flagged, yet the restoring steps below still
    // run.
    if (call.routine != SingleLineRoutine::None) {
        bool opened = false;
        // The entity's scope ends before setFlag takes the same part by its id; opened carries the
        // outcome out of that scope.
        if (auto entity = host::OpenForWrite<host::Entity>(fitting)) {
            opened = true;
            rules.draw(&*entity, items, call, at, standPattern, previousFlag);
            // A negative opening angle means there is no mark to draw. The mark also needs a stand
            // pattern other than 0 and the symbol option switched on.
            if (rules.openingMark && call.routine == SingleLineRoutine::StandDuct &&
                items.openingAngle >= 0.0 && standPattern != 0 && DuctOptions().ductSymbol)
                (void)DuctCore_DrawStandDuctOpening(&*entity, items.openingAngle,
                                                    StandOpeningLength(items), items.shapeFlag);
            // The scale is written after the routine has redrawn the block, with one factor for
            // all three axes. An entity that is no block reference keeps its scale.
            if (auto* reference = host::Cast<host::BlockReference>(&*entity)) {
                const double f = rules.referenceScale(items, call);
                (void)reference->SetScaleFactors({f, f, f});
            }
        }
        // Flag 0 marks the part as single-line, the kind that the realignment code tests with
        // lineKind == 0.
        if (opened)
            rules.setFlag(fitting, 0);
    }

    // Everything changed above is undone from here on. A new temporary engine value needs its
    // restore here as well, or it leaks into the next fitting.
    if (fittingsSaved)
        DuctCore_RestoreFittingParams();
    if (call.routine == SingleLineRoutine::Tee && call.teeMainAngleHint) {
        hints.teeMainAngleOn = false;
        hints.teeMainAngle = 0.0;
    }
    if (call.routine == SingleLineRoutine::Cross)
        hints.crossMode = 0;
    rules.restoreDisplay();
    blockScale = savedBlockScale;
    if (bendRadius)
        rules.setBendRadius(savedBendRadius);
    engine.fittingRebuildMode = 0;
    DuctCore_SetSymbolLength(symbolLength);
    return 0;
}

// The scale argument is ignored: the rebuild works with the single-line scale that
// ReadSingleLineItems puts into the items. A caller wanting another scale must change the
// parameter list.
int RebuildFittingSingleLine(host::ObjectId fitting, double /*singleLineScale*/,
                             const host::StringList& para)
{
    return RebuildSingleLineWith(DuctSingleLineRules(), fitting, para);
}

void InstallFittingKindRebuild()
{
    for (const auto& [family, rebuild] :
         {std::pair{FittingFamily::Duct, &RebuildFittingSingleLine},
          std::pair{FittingFamily::FlexibleDuct, &KRebuildFittingSingleLine}}) {
        // The family's entry is copied, one slot is changed and the whole entry is registered
        // again, so its other rebuilders survive. Until rebuildByKind is filled, the realignment
        // code reports that regeneration is not available for single-line fittings.
        FittingRebuilders rebuilders = FittingRebuildersOf(family);
        rebuilders.rebuildByKind = rebuild;
        RegisterFittingRebuilders(family, rebuilders);
    }
}

}  // namespace tarvo::duct
