// The plan update after a flexible-duct route was committed in a linked section drawing.
#include "tarvo/flexduct/linked/section_mirror_flex.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/route_frame.h"
#include "tarvo/duct/fitting/fitting_connect_geometry.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/linked/flex_plan_makers.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_counterparts.h"
#include "tarvo/flexduct/linked/riser_stack_labels.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/duct/linked/section_mirror_rising.h"
#include "tarvo/duct/linked/section_mirror_view_block.h"
#include "tarvo/duct/linked/section_piece_carry.h"
#include "tarvo/duct/preview/route_end_stands.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/flexduct/linked/flex_plan_counterparts.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/view.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvo::duct::AttrText;
using tarvo::duct::MirrorRouteAt;
using tarvo::duct::PublishMirrored;

// Kinds 0 to 52 are compared with what DuctCore_GetPartKindDetail returns.
constexpr int kMirrorEquipmentKind = 0;
constexpr int kFlexStraightKind = 1;
constexpr int kFlexBendKind = 2;
constexpr int kFlexTeeKind = 3;
constexpr int kFlexRiserKind = 5;
constexpr int kFlexHopperKind = 10;
constexpr int kFlexStandpipeKind = 52;
// A group kind for RuleComn_getGroupID, not a part kind, although it shares the value 2 with
// kFlexBendKind.
constexpr int kFlexGroupKind = 2;
// The three codes are compared with GetPartSymbolCode of a tee joint. They decide where the joint
// lands in the plan and whether the plan run is split there.
constexpr int kFlexPlainTeeCode = 4;
constexpr int kFlexHalfTeeCode = 21;
constexpr int kFlexDownTeeCode = 22;
// A sideways offset of the picked point below this counts as zero, so the vertical end gets a
// riser mark instead of an inclined piece.
constexpr double kFlexDeadBand = 0.2;
constexpr int kFlexSlopeDigits = 4;
constexpr double kFlexMoveTolerance = 0.5;

// Cuts the fraction towards zero, so 2699.9 becomes "2699" and -0.5 becomes "0". RoundedWhole is
// the one to use where the nearest whole number is wanted.
std::wstring WholeText(double value)
{
    return std::to_wstring(static_cast<long long>(value));
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The half has to take the sign of the
// value because trunc cuts towards zero on both sides.
long long RoundedWhole(double value)
{
    return static_cast<long long>(std::trunc(value + (value < 0.0 ? -0.5 : 0.5)));
}

bool FlexNameStarts(host::ObjectId id, const wchar_t* prefix)
{
    return tarvo::duct::PartNameOf(id).starts_with(prefix);
}

bool FlexIsLevel(host::ObjectId piece)
{
    return !KxceComn_RouteEndsDiffer(piece, false);
}

// S041 is consulted only when S016 is empty, so a filled S016 decides even if S041 disagrees. The
// comparison ignores ASCII case.
bool FlexIsRectangular(host::ObjectId id)
{
    std::wstring shape = AttrText(id, L"S016");
    if (shape.empty())
        shape = AttrText(id, L"S041");
    return host::ToUpperAscii(shape) == L"KAKU";
}

void FlexWriteAttr(host::ObjectId id, const wchar_t* item, const std::wstring& value)
{
    tarvo::duct::WriteMirrorAttr(id, item, value, false);
}

// The section part names the plan part; the plan part names the section part and the letter.
void FlexLinkBoth(host::ObjectId section, host::ObjectId planPart, const std::wstring& letter)
{
    // A null id on either side leaves both records as they are, so callers can pass a route
    // neighbour that does not exist.
    if (section.IsNull() || planPart.IsNull())
        return;
    const host::StringList items{letter};
    (void)KxceComn_SetPlane(planPart, section, nullptr, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(section, planPart, &items, tarvo::kPlaneLinkApp);
}

// Only the section part's record: [handle of the plan part] and the letter when given.
void FlexPointTo(host::ObjectId section, host::ObjectId planPart, const std::wstring* letter)
{
    // The plan part's own record is not touched here, which lets a section part point at a plan
    // part that goes on naming another section part.
    if (section.IsNull() || planPart.IsNull())
        return;
    // Without a letter SetPlane gets a null pointer, not an empty list.
    const host::StringList items = letter != nullptr ? host::StringList{*letter} : host::StringList{};
    (void)KxceComn_SetPlane(planPart, section, letter != nullptr ? &items : nullptr,
                            tarvo::kPlaneLinkApp);
}

// A horizontal section offset turned into the plan by the letter.
host::Point3d FlexPlanOffset(double sectionDx, const std::wstring& letter)
{
    // The offset is treated as a section direction of 0 degrees and turned by the letter; a
    // negative offset simply points the other way. With letter B, 100 becomes about (0, 100).
    const double rad = tarvo::duct::FlexPlanDirection(0.0, letter) * std::numbers::pi / 180.0;
    return {sectionDx * std::cos(rad), sectionDx * std::sin(rad), 0.0};
}

// Moves in the plan only: the height of p is kept and by.z is ignored.
host::Point3d FlexMoved(const host::Point3d& p, const host::Point3d& by)
{
    return {p.x + by.x, p.y + by.y, p.z};
}

// A riser mark of the template's records at point: S401 the lower height, S304 the rise, both
// whole numbers. Null when none was made.
host::ObjectId FlexRiserMark(double angleDeg, const host::Point3d& at, host::ObjectId templ,
                             double lower, double upper)
{
    host::ObjectId mark;
    // The last two numbers are both absolute heights, the second being the top and not the rise. A
    // non-zero result counts as failure.
    if (KDuctCore_MakePlanRiserSymbol(angleDeg, at, templ, lower, upper, L"01", &mark) != 0)
        return {};
    return mark;
}

// What the steps of one update share. The constructor reads the last three route entries, so the
// route must hold at least three. Route, plan and letter are held by reference and must outlive
// the object.
struct FlexCall {
    FlexCall(const host::ObjectIdList& r, host::Document& p, const std::wstring& l)
        : route(r), n(static_cast<int>(r.size())), last(r[r.size() - 1]), joint(r[r.size() - 2]),
          before(r[r.size() - 3]), plan(p), letter(l)
    {
    }
    // Stays the full route even when the roles move back; route.back() and last are then different
    // parts, and n still counts every entry.
    const host::ObjectIdList& route;
    int n = 0;
    host::ObjectId last, joint, before;  // entries n-1, n-2, n-3
    // The closing hopper (entry n-2) when a re-commit moved the roles back two places: joint,
    // run before and vertical piece are then entries n-4, n-5 and n-3.
    host::ObjectId closing;
    host::Document& plan;
    const std::wstring& letter;
    CKDuctView* palette = nullptr;
    int startKind = 0;
    host::Point3d startPoint;
    host::Point3d picked;
    host::ViewParams* view = nullptr;
    host::ObjectId startObject;
    host::ObjectIdList* out = nullptr;
    // The plan point handed to MirrorPlanLinkOf when looking for the plan part of the run before.
    // It starts from the palette's remembered end and follows each new end.
    host::Point3d hint;
};

// The palette keeps the end between calls, where the next update picks it up as its first hint.
// Without a palette only the hint of this call moves on.
void RememberEnd(FlexCall& call, host::ObjectId id, const host::Point3d& at)
{
    if (call.palette != nullptr) {
        call.palette->m_planEndId = id;
        call.palette->m_planEndPoint = at;
    }
    call.hint = at;
}

void CentreOn(FlexCall& call, const host::Point3d& at)
{
    (void)host::CentreDocumentViewOn(call.plan, at);
    // Read after the centring, so the caller receives the view as it now stands.
    if (call.view != nullptr)
        *call.view = host::DocumentView(call.plan);
}

// The plan joint of a level end, where the route leaves the existing run. The
// shift of the plan piece that follows comes back in shift.
void MirrorLevelJoint(FlexCall& call, double endY, double& shift)
{
    // A rectangular piece is recorded by its underside: an axis at 2700 with S122 of 300 gives
    // 2550. Other shapes keep the axis height. The result is cut to a whole number like the other
    // stored heights.
    const double h = std::trunc(endY - (FlexIsRectangular(call.last)
                                            ? host::WtoF(AttrText(call.last, L"S122")) / 2.0
                                            : 0.0));
    // With no plan part to attach to, nothing is made and shift keeps the caller's zero.
    const auto link = tarvo::duct::MirrorPlanLinkOf(call.before, call.plan, &call.hint);
    if (!link)
        return;
    const host::ObjectId a = link->id;
    host::Point3d w = link->point;
    const host::ObjectId group = RuleComn_getGroupID(a, kFlexGroupKind);
    const int jointKind = DuctCore_GetPartKindDetail(call.joint);
    const bool splitTee = FlexNameStarts(call.joint, L"RBTD") || FlexNameStarts(call.joint, L"RBTH");
    host::ObjectIdList changed;
    host::ObjectId secondMark;
    if (FlexNameStarts(call.joint, L"RBT-")) {
        // The route leaves a plan riser at a tee: the riser ends at the tee, a second mark
        // carries the rest. Without the part before the riser there is nothing to split.
        const host::ObjectId beforeRiser = MirrorRouteAt(call.route, call.n - 4);
        const auto c = tarvo::duct::MirrorPlanLinkOf(beforeRiser, call.plan);
        if (c) {
            // Both old values must be read before S304 is overwritten. For a mark at 2000 rising
            // 1500 and a tee at 2700, the first mark keeps 2000 with a rise of 700, and the second
            // runs from 2700 to 3500.
            const double b = host::WtoF(AttrText(a, L"S401"));
            const double r = host::WtoF(AttrText(a, L"S304"));
            FlexWriteAttr(a, L"S304", WholeText(h - b));
            FlexPointTo(beforeRiser, a, nullptr);
            KxceComn_Draw3D(a, 2, 0);
            changed.push_back(a);
            // The new mark takes its angle from the plan block of the part before the riser, with
            // a quarter turn added when that block is single placed.
            double angle = GetBlockRotationDegrees(c->id);
            if (KDuctCore_IsSinglePlaced(c->id) != 0)
                angle = tarvo::duct::FoldMirrorDegrees(angle + 90.0);
            secondMark = FlexRiserMark(angle, w, call.before, h, b + r);
            if (!secondMark.IsNull()) {
                tarvo::duct::JoinMirrorGroup(group, secondMark);
                FlexLinkBoth(call.before, secondMark, call.letter);
                KxceComn_Draw3D(secondMark, 2, 0);
                changed.push_back(secondMark);
            }
            FlexLinkBoth(beforeRiser, c->id, call.letter);
        }
    } else if (splitTee) {
        // For these two tee names the riser mark keeps its heights. Only the section part's record
        // is pointed at it, and the riser branch further down skips its relinking for the same
        // reason.
        FlexPointTo(call.before, a, nullptr);
        KxceComn_Draw3D(a, 2, 0);
        changed.push_back(a);
    } else if (jointKind == kFlexStandpipeKind) {
        w = tarvo::duct::FootOnFirstPorts(a, call.hint, w);
    } else if (jointKind == kFlexHopperKind) {
        // A hopper sits at its own place along the run, so the joint point is moved there. The
        // distance goes out in shift so that MirrorLevelPiece can shorten the next piece by it. A
        // move of 150 along x gives a shift of 150.
        const host::Point3d moved = tarvo::duct::SectionPointInPlan(
            tarvo::duct::MirrorInsertionOf(call.joint), call.letter, w);
        shift = std::abs(moved.x - w.x) + std::abs(moved.y - w.y);
        w.x = moved.x;
        w.y = moved.y;
    }

    host::ObjectId k;
    // The point w must be final here, since the branches above may have moved it to the standpipe
    // foot or the hopper.
    KDuctCore_MakePlanCounterpart(call.joint, call.before, call.last, call.letter, L"T", w, &k);
    if (k.IsNull())
        return;
    const int aKind = DuctCore_GetPartKindDetail(a);
    // The height of the existing plan part is the default; the riser and straight cases below may
    // replace it.
    std::wstring e = AttrText(a, L"S401");
    if (aKind == kFlexRiserKind) {
        double height = h;
        if (!splitTee) {
            const bool fromEquipment =
                DuctCore_GetPartKindDetail(call.route.front()) == kMirrorEquipmentKind;
            // In these short routes half of the riser's own S122 comes off as well: 2550 with an
            // S122 of 300 gives 2400. A route of four entries qualifies only when it begins with
            // equipment.
            if (host::ToUpperAscii(AttrText(a, L"S016")) == L"KAKU" &&
                (call.n == 3 || (call.n == 4 && fromEquipment)))
                height -= host::WtoF(AttrText(a, L"S122")) / 2.0;
            // At a tee the run before may already be linked to the second mark, and linking it to
            // the first again would undo the split.
            if (jointKind != kFlexTeeKind)
                FlexLinkBoth(call.before, a, call.letter);
        }
        e = WholeText(height);
        KxceComn_Draw3D(a, 2, 0);
        changed.push_back(a);
    } else if (aKind == kFlexStraightKind) {
        // With a non-zero S402 the height comes from the last section piece itself and is rounded,
        // not cut: 2700.6 gives 2701.
        if (DuctCore_GetS402Value(a) != 0.0)
            e = std::to_wstring(RoundedWhole(tarvo::duct::MirrorInsertionOf(call.last).y));
        FlexLinkBoth(call.before, a, call.letter);
    }
    // MirrorLevelPiece finds the new joint through this record, so it must be written before that
    // step runs.
    FlexPointTo(call.joint, k, &call.letter);
    FlexWriteAttr(k, L"S401", e);
    if (aKind == kFlexStraightKind) {
        // The existing plan run is rebuilt around the new joint, which may replace it. The section
        // run is then linked to the first resulting piece; an empty result leaves the link made
        // above.
        const host::ObjectIdList rebuilt = tarvo::duct::RebuildPlanPieceAt(a, k, false, false);
        if (!rebuilt.empty()) {
            FlexLinkBoth(call.before, rebuilt.front(), call.letter);
            PublishMirrored(rebuilt.front(), call.out);
        }
    }
    tarvo::duct::JoinMirrorGroup(group, k);
    if (call.out != nullptr)
        call.out->insert(call.out->end(), changed.begin(), changed.end());
    // A split adds a mark at this plan point, so the whole stack there has to be ordered and
    // labelled again. The marks must already be in the group, because the rebuild gathers them
    // from its members.
    if (!secondMark.IsNull()) {
        host::ObjectIdList start{secondMark}, marks, others;
        if (KDuctCore_RebuildRiserStack(group, start, marks, others) != 0) {
            for (host::ObjectId id : marks)
                PublishMirrored(id, call.out, 2, 0);
        }
    }
    (void)KxceComn_AutoHideEntity(k);
    PublishMirrored(k, call.out, 2, 1);
    RememberEnd(call, k, w);
}

// The plan straight piece of the level last piece.
void MirrorLevelPiece(FlexCall& call, double shift)
{
    // The joint was linked either by MirrorLevelJoint just before or by an earlier update. Without
    // that link there is no start point, and no piece is made.
    const auto link = tarvo::duct::MirrorPlanLinkOf(call.joint, call.plan);
    if (!link)
        return;
    const host::ObjectId t = link->id;
    const host::Point3d u = link->point;
    // The level piece takes over the joint's height, so both read the same in the plan.
    const std::wstring v = AttrText(t, L"S401");
    const host::ObjectId group = RuleComn_getGroupID(t, kFlexGroupKind);
    const std::vector<host::Point3d> axis = tarvo::duct::LengthPointsOf(call.last);
    if (axis.size() < 2)
        return;
    // The section gives the direction and length of the piece; the letter turns it into the plan.
    // A level piece of 1000 with shift 150 and letter B ends about 850 from u along y.
    const double sectionDeg =
        std::atan2(axis[1].y - axis[0].y, axis[1].x - axis[0].x) * 180.0 / std::numbers::pi;
    const double rad =
        tarvo::duct::FlexPlanDirection(sectionDeg, call.letter) * std::numbers::pi / 180.0;
    // Only the start moved at a hopper, so taking the shift off the length keeps the far end where
    // the section has it.
    const double run = axis[0].DistanceTo(axis[1]) - shift;
    const host::Point3d o{u.x + run * std::cos(rad), u.y + run * std::sin(rad), u.z};
    // The piece should begin at the joint's connection point nearest its far end, not at the
    // joint's insertion point. Copies go into the call so that t and o stay unchanged.
    host::Point3d p = u;
    host::ObjectId near = t;
    host::Point3d probe = o;
    (void)KxComn_GetNearConnectPoint(near, probe, p, nullptr);
    host::ObjectId piece;
    if (KDuctCore_MakePlanStraightPiece(call.last, {p, o, u, o}, &piece, nullptr) != 0 ||
        piece.IsNull())
        return;
    FlexWriteAttr(piece, L"S401", v);
    const std::vector<host::Point3d> ends = tarvo::duct::LengthPointsOf(piece);
    // Measured on the finished piece, because it starts at the connection point and can be shorter
    // than run.
    if (ends.size() >= 2)
        FlexWriteAttr(piece, L"S304", WholeText(ends[0].DistanceTo(ends[1])));
    FlexPointTo(call.last, piece, &call.letter);
    tarvo::duct::JoinMirrorGroup(group, piece);
    const host::ObjectIdList rebuilt = tarvo::duct::RebuildPlanPieceAt(t, piece, false, false);
    if (!rebuilt.empty()) {
        // The rebuild can put another part in place of the one just linked, so the section piece
        // is pointed at the first result.
        FlexPointTo(call.last, rebuilt.front(), &call.letter);
        PublishMirrored(rebuilt.front(), call.out);
    }
    PublishMirrored(piece, call.out, 2, 1);
    RememberEnd(call, piece, o);
    CentreOn(call, o);
}

// Links the pieces a plan piece was rebuilt into: one with the run before, two with the part
// before it and the run before.
void FlexLinkRebuilt(FlexCall& call, const host::ObjectIdList& rebuilt)
{
    // Two pieces mean the plan run was split at the joint. Entry n-4 is the neighbour only while
    // the roles are unmoved; once moved, that entry is the joint itself. With three entries it
    // does not exist.
    if (rebuilt.size() >= 2 && call.n > 3 && call.closing.IsNull()) {
        FlexLinkBoth(MirrorRouteAt(call.route, call.n - 4), rebuilt[0], call.letter);
        FlexLinkBoth(call.before, rebuilt[1], call.letter);
        PublishMirrored(rebuilt[1], call.out);
    } else if (!rebuilt.empty()) {
        FlexLinkBoth(call.before, rebuilt.front(), call.letter);
        PublishMirrored(rebuilt.front(), call.out);
    }
}

// With the roles moved back, the closing hopper gets its plan symbol at the new joint's point
// before the joint does, at the hopper's height.
void MirrorClosingHopper(FlexCall& call, const host::Point3d& at, double ht, host::ObjectId group)
{
    host::ObjectId symbol;
    // The hopper is copied without neighbours, both ids being null. If no symbol results, the
    // vertical end still goes on with its joint.
    DuctCore_CopyPartToPlane(call.closing, {}, {}, call.letter, at, &symbol);
    if (symbol.IsNull())
        return;
    FlexWriteAttr(symbol, L"S401", WholeText(ht));
    tarvo::duct::JoinMirrorGroup(group, symbol);
    (void)KxceComn_AutoHideEntity(symbol);
    PublishMirrored(symbol, call.out, 2, 0);
    FlexLinkBoth(call.closing, symbol, call.letter);
}

// The vertical end: the plan joint at the bend and the riser mark or inclined piece above it.
// False when it stopped; a plan joint made before the riser mark or inclined piece failed is
// erased again.
bool MirrorVerticalEnd(FlexCall& call)
{
    const bool movedRoles = !call.closing.IsNull();
    // With moved roles the reference point is the hopper, not the bend below it. The rise g, the
    // offset dx and the height ht are all measured from there.
    const host::Point3d jp = tarvo::duct::MirrorInsertionOf(movedRoles ? call.closing : call.joint);
    const double g = call.picked.y - jp.y;
    // The shape and half height come from the end of the whole route, which differs from call.last
    // when the roles have moved.
    const bool rectangular = FlexIsRectangular(call.route.back());
    const double f = rectangular ? host::WtoF(AttrText(call.route.back(), L"S122")) / 2.0 : 0.0;
    const double ht = std::trunc(jp.y);
    // The height for the plan joint. An insertion at 2700.8 gives 2700, and a rectangular run with
    // S122 of 250 lowers it to 2575. Moved roles take the bend's height instead, and a plan joint
    // that is a hopper goes back to ht.
    double e0 = ht;
    if (rectangular)
        e0 -= std::trunc(host::WtoF(AttrText(call.before, L"S122")) / 2.0);
    // With the roles moved back the joint is the bend below the hopper.
    const double jointY = tarvo::duct::MirrorInsertionOf(call.joint).y;
    if (movedRoles)
        e0 = std::trunc(jointY);

    const auto link = tarvo::duct::MirrorPlanLinkOf(call.before, call.plan, &call.hint);
    if (!link)
        return false;
    const host::ObjectId a = link->id;
    const host::Point3d p = link->point;
    const host::ObjectId group = RuleComn_getGroupID(a, kFlexGroupKind);
    const int aKind = DuctCore_GetPartKindDetail(a);
    host::Point3d r1, r2;
    if (RuleComn_rootPoint(call.before, r1, r2, false) != 0)
        r1 = r2 = tarvo::duct::MirrorInsertionOf(call.before);
    // For anything but a straight piece both ends stay at the linked point, so the choice of the
    // nearer end below yields that point.
    host::Point3d a1 = p, a2 = p;
    if (aKind == kFlexStraightKind)
        (void)RuleComn_rootPoint(a, a1, a2, false);
    bool moved = false;
    const host::Point3d atJoint = tarvo::duct::SectionPointInPlan(jp, call.letter, p);
    // The two coordinate differences are added, so 0.3 and 0.1 make 0.4 and leave the ends alone.
    // Only the local end points move; the plan piece itself is not changed here.
    if (std::abs(atJoint.x - p.x) + std::abs(atJoint.y - p.y) > kFlexMoveTolerance) {
        // Letters A and B move the piece's second end, C and D (counted against x) its first.
        host::Point3d& end = call.letter == L"A" || call.letter == L"B" ? a2 : a1;
        const host::Point3d target = tarvo::duct::SectionPointInPlan(jp, call.letter, end);
        end.x = target.x;
        end.y = target.y;
        moved = true;
    }

    const int jointKind = DuctCore_GetPartKindDetail(call.joint);
    // Stays 0 when the joint is no tee or the roles have moved. The rebuild cases near the end
    // rely on that.
    int code = 0;
    host::Point3d w = p;
    if (jointKind == kFlexTeeKind && !movedRoles) {
        code = GetPartSymbolCode(call.joint);
        const host::ObjectId beforeRun = MirrorRouteAt(call.route, call.n - 4);
        if (code == kFlexPlainTeeCode && !beforeRun.IsNull()) {
            host::Point3d b1, b2;
            if (RuleComn_rootPoint(beforeRun, b1, b2, false) != 0)
                b1 = tarvo::duct::MirrorInsertionOf(beforeRun);
            // The plan run still covers both section runs at this point, so the tee is placed by
            // its distance from the start of the earlier one. With letter A, a start at 500 and a
            // tee at 1700 move 1200 along x from a1.
            w = FlexMoved(a1, FlexPlanOffset(jp.x - b1.x, call.letter));
        } else if (code == kFlexHalfTeeCode || code == kFlexDownTeeCode) {
            // Here the distance is taken from the start of the run directly before the joint.
            w = FlexMoved(a1, FlexPlanOffset(jp.x - r1.x, call.letter));
        }
    } else if (jointKind == kFlexStandpipeKind) {
        w = tarvo::duct::FootOnFirstPorts(a, call.hint, p);
    } else {
        // The end nearer to the joint in the section selects the plan end of the same number;
        // equal distances take the second.
        w = jp.DistanceTo(r1) < jp.DistanceTo(r2) ? a1 : a2;
    }
    // For this start kind the given start point overrides whatever was worked out above.
    if (call.startKind == 5)
        w = call.startPoint;
    if (movedRoles && jointKind == kFlexBendKind)
        MirrorClosingHopper(call, w, ht, group);

    // Kept before the counterpart is made, so that the joint's earlier record can be put back if
    // nothing can be built above it.
    const tarvo::duct::KeptPlaneLink jointLink = tarvo::duct::KeepPlaneLink(call.joint);
    host::ObjectId k;
    KDuctCore_MakePlanCounterpart(call.joint, call.before, call.last, call.letter, L"T", w, &k);
    if (k.IsNull())
        return false;
    const int kKind = DuctCore_GetPartKindDetail(k);
    // Tested on the plan part that was made, not on the section joint.
    if (kKind == kFlexHopperKind)
        e0 = ht;
    FlexWriteAttr(k, L"S401", WholeText(e0));
    tarvo::duct::JoinMirrorGroup(group, k);
    (void)KxceComn_AutoHideEntity(k);
    PublishMirrored(k, call.out, 2, 0);

    double dx = call.picked.x - jp.x;
    if (std::abs(dx) < kFlexDeadBand)
        dx = 0.0;
    host::ObjectId m;
    // All three conditions are needed: the plan joint's name, an A2 value of exactly 45 and an
    // offset outside the dead band. The last also keeps dx from being zero in the slope division.
    const bool inclined = tarvo::duct::PartNameOf(k).starts_with(L"RB45L-") &&
                          host::WtoF(DuctCore_GetDuctParaByKey(k, L"A2:")) == 45.0 && dx != 0.0;
    if (!inclined) {
        double angle = GetBlockRotationDegrees(k);
        // The two corrections add up, so a part meeting both tests is turned back by 180 degrees.
        if (kKind == kFlexHopperKind)
            angle = tarvo::duct::FoldMirrorDegrees(angle - 90.0);
        if (KDuctCore_IsTurnedElbow(k) != 0)
            angle = tarvo::duct::FoldMirrorDegrees(angle - 90.0);
        // The mark stands for the vertical piece: from the bottom of the duct at its joint (the
        // bend below the hopper when the roles moved back).
        m = FlexRiserMark(angle, w, call.last, (movedRoles ? jointY : jp.y) - f, call.picked.y - f);
    } else {
        // The far end is the joint point moved by the signed offset, so a pick on the other side
        // leads the opposite way.
        const host::Point3d q = FlexMoved(w, FlexPlanOffset(dx, call.letter));
        host::Point3d from = w;
        (void)DuctCore_GetNearestConnect(k, q, from);
        if (KDuctCore_MakePlanStraightPiece(call.last, {from, q, w, q}, &m, nullptr) != 0)
            m = {};
        if (!m.IsNull()) {
            // Rise over plan run: 1300 up over an offset of -500 gives 2.6. The sign follows the
            // rise, not the side.
            const double slope = g == 0.0 ? 0.0 : g / std::abs(dx);
            const double fw = rectangular ? std::trunc(f) : 0.0;
            host::StringList attrs = tarvo::duct::RecordStrings(m, kxcomn::kAttributeApp);
            // An inclined piece is recorded at its middle height. From 2700 with a rise of 1300
            // and half a duct height of 150, S401 becomes 3200.
            DuctCore_SetArrayAttr(attrs, L"S401", WholeText(g / 2.0 + jp.y - fw));
            // The inclined piece carries its plan length, as level plan pieces do.
            DuctCore_SetArrayAttr(attrs, L"S304", WholeText(from.DistanceTo(q)));
            tarvo::duct::SetSlopeItem(attrs, slope, kFlexSlopeDigits);
            (void)hostutil::WriteXDataStrings(m, kxcomn::kAttributeApp, attrs, true);
            FlexPointTo(call.last, m, &call.letter);
        }
    }
    if (m.IsNull()) {
        // A joint with nothing above it would stay unlinked in the plan and in the 3D view.
        tarvo::duct::DropMirrored(k, call.out);
        tarvo::duct::RestorePlaneLink(jointLink);
        return false;
    }
    FlexLinkBoth(call.before, a, call.letter);
    tarvo::duct::JoinMirrorGroup(group, m);

    // A riser is only published again. A plain tee splits the run, and a straight run without a
    // tee code is rebuilt at the joint. The half and down tee codes leave the run as it is.
    if (aKind == kFlexRiserKind && code == 0) {
        PublishMirrored(a, call.out);
    } else if (code == kFlexPlainTeeCode) {
        FlexLinkRebuilt(call, tarvo::duct::RebuildPlanPieceAt(a, k, true, true));
    } else if (aKind == kFlexStraightKind && code == 0) {
        const host::ObjectIdList rebuilt = tarvo::duct::RebuildPlanPieceAt(a, k, !moved, true);
        if (!rebuilt.empty()) {
            FlexLinkRebuilt(call, rebuilt);
        } else if (kKind == kFlexBendKind) {
            FlexLinkBoth(call.before, a, call.letter);
            PublishMirrored(a, call.out);
        }
    }
    (void)KxceComn_SetPlane(m, call.last, nullptr, tarvo::kPlaneLinkApp);
    const host::StringList items{call.letter};
    (void)KxceComn_SetPlane(call.last, m, &items, tarvo::kPlaneLinkApp);
    if (movedRoles) {
        // The vertical piece rises from the last height written to the hopper; the plan part
        // above the hopper now starts there.
        const double written = inclined ? host::WtoF(AttrText(m, L"S401")) : e0;
        // The absolute value serves routes going up and down. With the bend at 2700 and the hopper
        // at 4000 the vertical piece gets 1300.
        FlexWriteAttr(m, L"S304", WholeText(std::abs(std::trunc(written) - ht)));
        // The part above now begins at the hopper: with its S401 at 5200 and the hopper at 4000,
        // its S304 becomes 1200.
        if (const auto above = tarvo::duct::MirrorPlanLinkOf(call.route.back(), call.plan)) {
            const double bottom = std::trunc(host::WtoF(AttrText(above->id, L"S401")));
            FlexWriteAttr(above->id, L"S304", WholeText(std::abs(bottom - ht)));
            PublishMirrored(above->id, call.out, 2, 0);
        }
    }
    (void)KxceComn_AutoHideEntity(m);
    PublishMirrored(m, call.out, 2, 1);
    CentreOn(call, w);
    return true;
}

}  // namespace

namespace tarvo::duct {

// Exact capitals only. The turning functions rely on this check having been made, because
// FlexPlanDirection treats an unknown letter like A.
bool IsFlexSectionLetter(const std::wstring& letter)
{
    return letter == L"A" || letter == L"B" || letter == L"C" || letter == L"D";
}

// A section direction of 30 degrees with letter C becomes 210 before folding.
double FlexPlanDirection(double sectionDeg, const std::wstring& letter)
{
    double turn = 0.0;
    if (letter == L"B")
        turn = 90.0;
    else if (letter == L"C")
        turn = 180.0;
    else if (letter == L"D")
        turn = 270.0;
    return FoldMirrorDegrees(sectionDeg + turn);
}

}  // namespace tarvo::duct

// Success shows only in newId, which callers test for null. The kind text has no effect.
void KDuctCore_MakePlanCounterpart(host::ObjectId part, host::ObjectId first,
                                   host::ObjectId second, const std::wstring& letter,
                                   const std::wstring& /*kindText*/, const host::Point3d& point,
                                   host::ObjectId* newId)
{
    KDuctCore_CopyPartToPlane(part, first, second, letter, point, newId);
}

// Checks the route, opens the plan, then takes one of two ways: MirrorVerticalEnd for a rising
// end, or MirrorLevelJoint where needed followed by MirrorLevelPiece. Routes that fail the checks
// return before the plan is opened.
void KDuctCore_MirrorSectionRouteToPlan(dragdata* record, const host::ObjectIdList& route,
                                        host::Document& plan, std::wstring letter,
                                        CKDuctView* palette, int startKind,
                                        const host::Point3d& startPoint, host::ViewParams* view,
                                        host::ObjectId startObject, int /*unused*/,
                                        host::ObjectIdList* out)
{
    const int n = static_cast<int>(route.size());
    // The count guards the three index reads below and the constructor of FlexCall.
    if (n < 3 || !tarvo::duct::IsFlexSectionLetter(letter))
        return;
    const host::ObjectId last = route[n - 1], joint = route[n - 2], before = route[n - 3];
    // An intermediate commit that starts at equipment and ends in a bend is not mirrored.
    if (DuctCore_GetPartKindDetail(route.front()) == kMirrorEquipmentKind &&
        DuctCore_GetPartKindDetail(last) == kFlexBendKind &&
        tarvo::duct::flex::KDuctEngine().intermediateCommit != 0)
        return;
    // The run before the joint must be a straight piece; a riser is accepted only as the first of
    // exactly three entries.
    const int beforeKind = DuctCore_GetPartKindDetail(before);
    if (beforeKind != kFlexStraightKind && !(beforeKind == kFlexRiserKind && n == 3))
        return;

    // The scope has to live until the function returns, because the steps below work in the plan
    // while it is open.
    const tarvo::PartnerDocumentScope inPlan(plan);
    if (!inPlan.IsOpen())
        return;
    FlexCall call(route, plan, letter);
    call.palette = palette;
    call.startKind = startKind;
    call.startPoint = startPoint;
    // Without a record the picked point is a default one.
    call.picked = record != nullptr ? record->point : host::Point3d();
    call.view = view;
    call.startObject = startObject;
    call.out = out;
    if (palette != nullptr)
        call.hint = palette->m_planEndPoint;

    const bool lastLevel = FlexIsLevel(last);
    const bool beforeLevel = FlexIsLevel(before);
    double endY = call.picked.y;
    bool levelEnd = lastLevel;
    // A last piece that is not level still counts as a level end when it leaves a sloping or
    // vertical run at such a tee and that run already has a plan part. The height then comes from
    // the tee instead of the picked point.
    if (!lastLevel && !beforeLevel && tarvo::duct::MirrorPlanLinkOf(before, plan) &&
        FlexNameStarts(joint, L"RB45T")) {
        levelEnd = true;
        endY = tarvo::duct::MirrorInsertionOf(joint).y;
    }
    if (!levelEnd) {
        if (tarvo::duct::flex::KDuctEngine().reCommit != 0 &&
            DuctCore_GetPartKindDetail(joint) == kFlexHopperKind) {
            // The shifted roles reach back to entry n-5. With six entries the hopper is entry 4,
            // the vertical piece 3, the bend 2 and the run before 1.
            if (n < 5)
                return;
            call.closing = joint;
            call.joint = route[n - 4];
            call.before = route[n - 5];
            call.last = route[n - 3];
        }
        (void)MirrorVerticalEnd(call);
        return;
    }
    // The joint is made here only when the route leaves a non-level run or riser without a start
    // object, or when a hopper joins two straight pieces. Otherwise MirrorLevelPiece depends on a
    // joint that is already linked.
    const bool fromRiserFoot = !beforeLevel || (n == 3 && beforeKind == kFlexRiserKind);
    const bool hopperBetweenPieces = DuctCore_GetPartKindDetail(last) == kFlexStraightKind &&
                                     beforeKind == kFlexStraightKind &&
                                     DuctCore_GetPartKindDetail(joint) == kFlexHopperKind;
    double shift = 0.0;
    if ((fromRiserFoot && startObject.IsNull()) || hopperBetweenPieces)
        MirrorLevelJoint(call, endY, shift);
    // Must follow the joint step, which supplies both the link to start from and the shift to take
    // off.
    MirrorLevelPiece(call, shift);
}
