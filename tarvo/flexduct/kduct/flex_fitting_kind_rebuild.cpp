// The flexible-duct fittings' single-line rebuild: the duct rebuild with the flexible engine's
// routines, its display scale and the list's bend radius for the call, and the scale factors the
// flexible engine gives its symbols.
#include "tarvo/duct/parts/fitting_kind_rebuild.h"
#include "tarvo/duct/parts/fitting_kind_rebuild_rules.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kregen_45_fittings.h"
#include "tarvo/flexduct/kduct/kregen_cheese_elbow.h"
#include "tarvo/flexduct/kduct/kregen_cross.h"
#include "tarvo/flexduct/kduct/kregen_hopper.h"
#include "tarvo/flexduct/kduct/kregen_incline_elbows.h"
#include "tarvo/flexduct/kduct/kregen_incline_riser.h"
#include "tarvo/flexduct/kduct/kregen_inline_redraws.h"
#include "tarvo/flexduct/kduct/kregen_riser_tees.h"
#include "tarvo/flexduct/kduct/kregen_route_tee.h"
#include "tarvo/flexduct/kduct/kregen_stand_duct.h"
#include "tarvo/duct/parts/fitting_redraw.h"

#include "hostutil/xdata_core.h"

#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <cwctype>
#include <string>

namespace tarvo::duct {
namespace {

// The flexible engine draws its risers with this symbol whatever the part's use.
constexpr int kFlexRiserPattern = 10;

// Hands the items of one part to the flexible engine's routine that call.routine names. The
// routines' return codes are dropped, so a caller can't learn here that a redraw failed; the
// changed reference e and, for a hopper, previousFlag are what come back.
void CallFlexRoutine(host::Entity* e, const SingleLineItems& it, const SingleLineCall& call,
                     const host::Point3d& at, int standPattern, int& previousFlag)
{
    const int s = it.shapeFlag;
    const int b = it.branchType;
    const int w = it.whisker;
    // Scratch points for the routines' connection-point arguments. Nothing reads them after the
    // switch.
    host::Point3d p[4];
    using R = SingleLineRoutine;
    switch (call.routine) {
    case R::None: break;
    case R::Elbow:
        (void)KDuctCore_RedrawElbowBlock(e, s, b, w, it.arm[0], it.arm[1], p[0], p[1], 0, 0);
        break;
    case R::RiserUpElbow:
        (void)KDuctCore_RedrawInclineUpElbowBlock(e, 0, s, b, w, at, it.arm[0], p[0], p[1], 0, 0,
                                                  it.upDown, it.swingType, 0);
        break;
    case R::RiserDownElbow:
        (void)KDuctCore_RedrawInclineDownElbowBlock(e, 0, s, b, w, at, it.arm[0], p[0], p[1], 0,
                                                    0, it.upDown, it.swingType, 0);
        break;
    // Rising and falling share one routine: the argument after the whisker is 1 for falling and 0
    // for rising. The angle comes from call.inclineAngle, not from the part's arms.
    case R::InclineElbowRising:
    case R::InclineElbowFalling:
        (void)KDuctCore_RedrawInclineElbowBlock(e, 0, s, b, w,
                                                call.routine == R::InclineElbowFalling ? 1 : 0, 1,
                                                at, call.inclineAngle, p[0], p[1], 0, 0);
        break;
    case R::Tee: {
        // The tee's arm angles go through KXComn_AngleAptitude first, while the other cases, the
        // cross included, pass theirs as they stand.
        const double arms[3] = {KXComn_AngleAptitude(it.arm[0]), KXComn_AngleAptitude(it.arm[1]),
                                KXComn_AngleAptitude(it.arm[2])};
        // The call carries two tee values, so the third offset is fixed at 0.
        const double offsets[3] = {call.teeValueA, call.teeValueB, 0.0};
        host::Point3d ends[3];
        // The routines move the reference to the centre given: its own insertion point.
        (void)KDuctCore_RedrawCheeseBlock(e, s, b, w, at, arms, ends, it.vsNo, offsets, 0, 0,
                                          0, call.ptcg);
        break;
    }
    // This tee takes its direction from the incline angle and the single-line angle; its three arm
    // angles are not passed.
    case R::FallingTee:
        (void)KDuctCore_RedrawTeeBlock(e, 0, s, b, w, 1, 1, at, call.inclineAngle, p[0], p[1],
                                       p[2], 0, 0, it.singleLineAngle, call.ptcg);
        break;
    case R::RiserUpTee:
        (void)KDuctCore_RedrawRiserUpTeeBlock(e, s, b, w, it.upDown, at, it.arm[0], it.arm[1],
                                              it.arm[2], p[0], p[1], p[2], 0, 0, 0, call.ptcg,
                                              it.swingType);
        break;
    case R::RiserDownTee:
        (void)KDuctCore_RedrawRiserDownTeeBlock(e, s, b, w, it.upDown, at, it.arm[0], it.arm[1],
                                                it.arm[2], p[0], p[1], p[2], 0, 0, 0, call.ptcg,
                                                it.swingType);
        break;
    case R::Cross: {
        const double arms[4] = {it.arm[0], it.arm[1], it.arm[2], it.arm[3]};
        host::Point3d ends[4];
        (void)KDuctCore_RedrawCrossBlock(e, s, b, w, at, arms, ends, 0, 0);
        break;
    }
    case R::Hopper:
        // The flexible reducer has no incline: HFLG is its form and its recorded flag.
        (void)KDuctCore_RedrawHopperBlock(e, s, b, w, 0, at, it.arm[0], p[0], p[1], 0, 0,
                                          call.ptcg, it.hflg, it.hle[0], call.hle2, it.hflg,
                                          it.arm[1], &it.offset, &previousFlag);
        break;
    case R::SquareCircle: {
        // A local copy, because the routine takes a pointer and the items are const. Anything
        // written through it is lost when the case ends.
        double s2 = it.s2;
        (void)KDuctCore_RedrawSquareCircleBlock(e, s, b, w, it.conversion, at, it.arm[0], p[0],
                                                p[1], 0, 0, 0, call.ptcg, &s2);
        break;
    }
    // The one case that uses standPattern. The two literal zeros stand where the double-line
    // redraw passes 1 and the stand's material, so keep the two calls apart when changing the
    // argument list.
    case R::StandDuct:
        (void)KDuctCore_RedrawStandDuctBlock(e, 0, s, b, 0, it.arm[0], it.singleLineAngle,
                                             it.doubleLineAngle, at, it.singlePlacement,
                                             standPattern, p[0], p[1]);
        break;
    case R::Elbow45:
        (void)KDuctCore_Redraw45ElbowBlock(e, s, b, w, it.upDown, it.swingNo, at, it.arm[0],
                                           it.arm[1], p[0], p[1], 0, 0, it.swingType);
        break;
    case R::Tee45:
        (void)KDuctCore_Redraw45TeeBlock(e, s, b, w, it.upDown, it.swingNo, it.arm[0], it.arm[1],
                                         it.arm[2], at, p[0], p[1], p[2], 0, 0, it.swingType);
        break;
    // The last argument is 0 here; the double-line redraw calls the same routine with 1.
    case R::RouteJoint:
        (void)KDuctCore_RedrawRouteJointBlock(e, s, b, w, at, it.arm[0], p[0], p[1], 0);
        break;
    }
}

// A vertical duct takes the display factor of the drawing scale; every other symbol 1.
double FlexReferenceScale(const SingleLineItems& /*items*/, const SingleLineCall& call)
{
    // The drawing scale is read for stand ducts alone, so a change of the bands below leaves the
    // other symbols as they are.
    if (call.routine != SingleLineRoutine::StandDuct)
        return 1.0;
    // Starts at 0 so that a scale left unset ends in the fallback of 1 below.
    double s = 0.0;
    (void)KxComn_GetScale(&s);
    // The factor is a hundredth of the scale times a band: 1.25 from 30 up to 100, 1 from 1 up to
    // 30 and from 100 up to 200, and 0.8 elsewhere. Scale 50 gives 50 * 0.01 * 1.25 = 0.625, scale
    // 100 gives 1, and scale 200, already outside the upper band, gives 1.6.
    double band = 0.8;
    if ((s >= 1.0 && s < 30.0) || (s >= 100.0 && s < 200.0))
        band = 1.0;
    else if (s >= 30.0 && s < 100.0)
        band = 1.25;
    const double f = s * 0.01 * band;
    // A factor of 0 would shrink the symbol to nothing, so it becomes 1.
    return f == 0.0 ? 1.0 : f;
}

// The table that turns the shared duct rebuild into the flexible one. It is built on the first
// call and then shared by later ones, so its entries must not depend on a particular part.
const SingleLineRebuildRules& FlexSingleLineRules()
{
    static const SingleLineRebuildRules rules = [] {
        SingleLineRebuildRules r;
        r.flexible = true;
        // The unary plus turns the captureless lambda into a plain function pointer, and the
        // lambda drops the routine's return value. Save, set and restore belong together:
        // replacing one of them means checking the other two.
        r.saveDisplay = +[] { (void)KDuctCore_SaveDisplayScale(); };
        r.setDisplay = &KDuctCore_SetDisplayScale;
        r.restoreDisplay = +[] { (void)KDuctCore_RestoreDisplayScale(); };
        r.blockScale = false;
        r.getBendRadius = &KDuctCore_GetBendRadius;
        r.setBendRadius = &KDuctCore_SetBendRadius;
        // The part's id is ignored, so each stand gets the same symbol number, which reaches
        // CallFlexRoutine as standPattern.
        r.standPattern = +[](host::ObjectId) { return kFlexRiserPattern; };
        r.openingMark = false;
        r.linkKind = &KDuctCore_GetLinkKind;
        r.draw = &CallFlexRoutine;
        r.referenceScale = &FlexReferenceScale;
        r.setFlag = &KDuctParts_SetSingleDoubleFlag;
        return r;
    }();
    return rules;
}

}  // namespace

// The scale argument is unused: the factor for the symbol comes from FlexReferenceScale, so
// passing another value here changes nothing.
int KRebuildFittingSingleLine(host::ObjectId fitting, double /*singleLineScale*/,
                              const host::StringList& para)
{
    return RebuildSingleLineWith(FlexSingleLineRules(), fitting, para);
}

}  // namespace tarvo::duct

int KDuctParts_GetSinglePlacement(host::ObjectId entity)
{
    return DuctParts_GetSinglePlacement(entity);
}

int KDuctParts_CountSinglePlacedAt(const host::Point3d& point, const host::ObjectIdList& ids,
                                   host::ObjectIdList* found)
{
    return DuctParts_CountSinglePlacedAt(point, ids, found);
}

// Reads one digit from the first KX_LINK string: the character right after the tenth bar. With
// "a|b|c|d|e|f|g|h|i|j|3" the result is 3. A missing record, an empty list, fewer than ten bars or
// a character that is no digit gives 0, so 0 can't be told apart from a stored 0.
int KDuctCore_GetLinkKind(host::ObjectId id)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return 0;
    const std::wstring& record = link.front();
    std::size_t at = 0;
    // Each pass finds the next bar and steps one past it, so after ten passes at is the start of
    // the eleventh field.
    for (int bar = 0; bar < 10; ++bar) {
        at = record.find(L'|', at);
        if (at == std::wstring::npos)
            return 0;
        ++at;
    }
    // When the string ends with the tenth bar, at equals its size; the length test has to come
    // first to keep the index in range.
    return at < record.size() && std::iswdigit(record[at]) ? record[at] - L'0' : 0;
}
