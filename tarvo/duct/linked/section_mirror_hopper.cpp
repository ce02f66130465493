// The replay of the bend before a hopper when a section reconstruction mirrors a rising tail.
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_counterparts.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/duct/linked/section_mirror_rising.h"
#include "tarvo/duct/linked/section_mirror_rising_steps.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/base/numbers.h"
#include "host/editor/document.h"
#include "host/editor/view.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr int kHopperStraightKind = 1;
constexpr int kHopperElbowKind = 2;
constexpr int kHopperTeeKind = 3;
constexpr int kHopperStandKind = 5;
constexpr int kHopperHopperKind = 10;
constexpr int kHopperStandTeeKind = 52;
constexpr int kHopperGroupKind = 2;
constexpr int kHopperPlainTeeCode = 4;

// Publishing a plan fitting of the replay: its height, the route group, hidden lines, 3D view.
void PublishReplayedFitting(host::ObjectId fitting, const std::wstring& height,
                            host::ObjectId group, host::ObjectIdList* out)
{
    tarvo::duct::WriteMirrorAttr(fitting, L"S401", height, true);
    tarvo::duct::JoinMirrorGroup(group, fitting);
    (void)KxceComn_AutoHideEntity(fitting);
    tarvo::duct::PublishMirrored(fitting, out);
}

// The plan piece before the bend rebuilt at the bend's fitting: one piece goes with R[n-5];
// two go with R[n-6] and R[n-5], as the plain path does with R[n-4] and T.
void LinkReplayedPieces(const tarvo::duct::rising::Tail& s, host::ObjectId first,
                        const host::ObjectIdList& rebuilt)
{
    using tarvo::duct::rising::Link;
    const host::ObjectId beforeFirst = tarvo::duct::MirrorRouteAt(s.route, s.n - 6);
    if (rebuilt.size() == 1 || (rebuilt.size() >= 2 && beforeFirst.IsNull())) {
        Link(first, rebuilt.front(), s.call.side);
        tarvo::duct::PublishMirrored(rebuilt.front(), s.call.out);
    } else if (rebuilt.size() >= 2) {
        Link(beforeFirst, rebuilt[0], s.call.side);
        Link(first, rebuilt[1], s.call.side);
        tarvo::duct::PublishMirrored(rebuilt[0], s.call.out);
        tarvo::duct::PublishMirrored(rebuilt[1], s.call.out);
    }
}

}  // namespace

namespace tarvo::duct {

bool MirrorHopperRebuild(rising::Tail& s)
{
    const RisingMirrorCall& call = s.call;
    const host::ObjectId first = MirrorRouteAt(s.route, s.n - 5);  // takes the role of T
    const host::ObjectId bend = MirrorRouteAt(s.route, s.n - 4);   // takes the role of the bend
    const host::ObjectId hopper = s.bend;
    const host::ObjectId piece = s.before;  // mirrored in place of L
    if (first.IsNull() || bend.IsNull())
        return false;
    LinkedCarryState& carry = LinkedCarry();

    // The bend replayed is R[n-4]; the bend height stays the hopper's.
    s.bendAt = MirrorInsertionOf(bend);
    s.rise = s.base.y - s.bendAt.y;
    s.run = std::abs(s.base.x - s.bendAt.x);
    std::wstring lowerText = rework::LevelText(s.bendAt.y);
    const auto firstLink = MirrorPlanLinkOf(first, *call.plan, &carry.lastLinkedPoint);
    if (!firstLink)
        return false;
    const host::ObjectId p5 = firstLink->id;
    host::Point3d a0 = firstLink->point;
    const host::ObjectId group = RuleComn_getGroupID(p5, kHopperGroupKind);
    const int bendKind = DuctCore_GetPartKindDetail(bend);
    const rising::PlanEnds ends =
        rising::FitPlanEndsToBend(first, p5, a0, s.bendAt, call.side, bendKind == kHopperElbowKind);
    auto [sa0, sa1] = rising::AxisOf(first);
    host::Point3d t = s.bendAt;
    if (call.side != L"A") {
        const double turn = rising::TurnDeg(call.side, false);
        t = rising::TurnedAbout(t, sa0, turn);
        sa1 = rising::TurnedAbout(sa1, sa0, turn);
    }

    int code = 0;
    host::ObjectId hopperFitting;
    const KeptPlaneLink hopperLink = KeepPlaneLink(hopper);
    if (bendKind == kHopperTeeKind) {
        code = GetPartSymbolCode(bend);
    } else if (bendKind == kHopperStandTeeKind) {
        a0 = FootOnFirstPorts(p5, carry.lastLinkedPoint, a0);
    } else {
        a0 = t.DistanceTo(sa0) < t.DistanceTo(sa1) ? ends.start : ends.end;
        if (bendKind == kHopperElbowKind) {
            DuctCore_CopyPartToPlane(hopper, {}, {}, call.side, a0, &hopperFitting);
            if (!hopperFitting.IsNull()) {
                PublishReplayedFitting(hopperFitting, s.bendText, group, call.out);
                rising::Link(hopper, hopperFitting, call.side);
            }
        }
    }
    if (s.startKind == 5)
        a0 = s.startPoint;

    const KeptPlaneLink bendLink = KeepPlaneLink(bend);
    host::ObjectId fitting;
    DuctCore_CopyPartToPlane(bend, first, piece, call.side, a0, &fitting);
    // What this call made goes again when a later step fails.
    const auto takeBack = [&] {
        DropMirrored(fitting, call.out);
        DropMirrored(hopperFitting, call.out);
        RestorePlaneLink(bendLink);
        RestorePlaneLink(hopperLink);
    };
    if (fitting.IsNull()) {
        takeBack();
        return false;
    }
    const int fittingKind = DuctCore_GetPartKindDetail(fitting);
    if (fittingKind == kHopperHopperKind)
        lowerText = s.bendText;
    PublishReplayedFitting(fitting, lowerText, group, call.out);

    const double a2 = host::WtoF(DuctCore_GetDuctParaByKey(fitting, L"A2:"));
    host::ObjectId made;
    if (PartNameOf(fitting).starts_with(L"RB45L-") && !rising::IsAxisParallel(a2)) {
        host::Point3d far{a0.x + (s.base.x - s.bendAt.x), a0.y, a0.z};
        if (call.side != L"A")
            far = rising::TurnedAbout(far, a0, rising::TurnDeg(call.side));
        host::Point3d joint = a0;
        host::ObjectId near = fitting;
        host::Point3d probe = far;
        (void)KxComn_GetNearConnectPoint(near, probe, joint, nullptr);
        made = rising::MakeSlopedPiece(s, piece, joint, far, a0);
    } else {
        made = rising::MakeStandAt(s, piece, fitting, a0, s.bendAt.y - s.depth / 2.0,
                                   s.base.y - s.depth / 2.0, nullptr, false);
    }
    if (made.IsNull()) {
        takeBack();
        return false;
    }
    rising::Link(first, p5, call.side);
    JoinMirrorGroup(group, made);

    const int p5Kind = DuctCore_GetPartKindDetail(p5);
    if (p5Kind == kHopperStandKind && code == 0) {
        PublishMirrored(p5, call.out);
    } else if (code == kHopperPlainTeeCode) {
        LinkReplayedPieces(s, first, rising::RebuildAtFitting(p5, fitting, true));
    } else if (p5Kind == kHopperStraightKind && code == 0) {
        const bool plainPieces = DuctCore_GetPartKindDetail(piece) == kHopperStraightKind &&
                                 DuctCore_GetPartKindDetail(first) == kHopperStraightKind &&
                                 bendKind == kHopperElbowKind && s.flag == 0;
        const host::ObjectIdList rebuilt =
            rising::RebuildAtFitting(p5, fitting, ends.moved == 0 || plainPieces);
        if (!rebuilt.empty()) {
            LinkReplayedPieces(s, first, rebuilt);
        } else if (fittingKind == kHopperElbowKind) {
            rising::Link(first, p5, call.side);
            PublishMirrored(p5, call.out);
        }
    }

    rising::Link(piece, made, call.side);
    const double bendHeight = host::WtoF(s.bendText);
    DuctCore_SetAttrValue2(made, L"S304",
                           rework::LevelText(std::abs(host::WtoF(lowerText) - bendHeight)));
    // The plan counterpart of the piece above the hopper now starts at the hopper.
    if (const auto above = MirrorPlanLinkOf(s.last, *call.plan)) {
        const double bottom = host::WtoF(AttrText(above->id, L"S401"));
        DuctCore_SetAttrValue2(above->id, L"S304",
                               rework::LevelText(std::abs(bottom - bendHeight)));
    }
    (void)KxceComn_AutoHideEntity(made);
    PublishMirrored(made, call.out, kChangedIn3D, 1);
    carry.lastLinkedObject = made;
    carry.lastLinkedPoint = a0;
    (void)host::CentreDocumentViewOn(*call.plan, a0);
    if (call.view != nullptr)
        *call.view = host::DocumentView(*call.plan);
    return true;
}

}  // namespace tarvo::duct
