// The rack section-to-plan builder's variant for two fittings drawn one after the other before the
// newest piece (an offset): its own joint and base roles, its joint where the route comes back to
// level, and the shared steps with its group and replace rules.
#include "tarvo/rack/rack_section_joint_steps.h"

#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/rack_piece_maker.h"
#include "tarvo/rack/rack_piece_params.h"
#include "tarvo/rack/rack_plan_counterparts.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>

namespace tarvo::rack::joint {

namespace {

host::Point3d InsertionOf(host::ObjectId id)
{
    host::Point3d at;
    (void)RootComn_GetOriginPoint(id, at);
    return at;
}

// Writes startHeight only when the answer is true, so on false the caller keeps the drag height it
// put there.
bool SetsLevelChangeAsideAt(host::ObjectId tee, double& startHeight)
{
    const std::wstring name = duct::PartNameOf(tee);
    bool aside = name.starts_with(L"RB45T");
    if (!aside && name.starts_with(L"RBT")) {
        std::wstring angle;
        (void)GetRackPartParam(tee, L"A2:", angle);
        const double rotation = GetBlockRotationRaw(tee);
        // The compares are exact: an RBT tee with A2 of 45 and a raw rotation of 90 or 270 is set
        // aside, while one with A2 of 90 is not, however it is turned.
        aside = host::WtoF(angle) != 90.0 && (rotation == 90.0 || rotation == 270.0);
    }
    if (aside)
        startHeight = InsertionOf(tee).y;
    return aside;
}

// The joint where the route comes back to level after the two fittings: the fitting of E2 on
// the plan counterpart of E3.
void BuildDoubleBendReturn(JointRun& run)
{
    const RackSectionJointCall& call = run.call;
    const host::ObjectId e1 = Entry(run, 1), e2 = Entry(run, 2), e3 = Entry(run, 3);
    // Half of S122 comes off the start height: 3000 with an S122 of 100 gives 2950.
    const double bottom = run.startHeight - AttrNumber(e1, L"S122") / 2.0;
    const auto p3Link = PlanLinkOf(run, e3);
    if (!p3Link)
        return;
    const host::ObjectId p3 = p3Link->id;
    run.group = RuleComn_getGroupID(p3, kRackRouteKind);
    host::Point3d at = p3Link->point;
    const double e2x = InsertionOf(e2).x, e3x = InsertionOf(e3).x;
    // When the two bends stand apart in the section, the joint goes to e2's distance instead of
    // the link point of e3, so one coordinate is replaced and the other stays. With e2 at 1500, B
    // gives y 1500, C gives x -1500, D gives y -1500 and the remaining letters give x 1500.
    if (TypeOf(e1) == kStraightType && TypeOf(e2) == kBendType && TypeOf(e3) == kBendType &&
        std::abs(e3x - e2x) >= 0.001 && !call.letter.empty()) {
        const std::wstring& letter = call.letter;
        if (letter == L"B")
            at.y = e2x;
        else if (letter == L"C")
            at.x = -e2x;
        else if (letter == L"D")
            at.y = -e2x;
        else
            at.x = e2x;
    }
    host::ObjectId fitting;
    (void)MakeRackCounterpart(e2, e3, e1, call.letter, at, &fitting);
    if (fitting.IsNull())
        return;

    std::wstring height = RackHeightText(bottom);
    const int p3Type = TypeOf(p3);
    if (p3Type == kSlopeSymbolType) {
        double h = bottom;
        // A further half of P3's own S122 comes off only for a KAKU piece in a list of exactly
        // four that begins with equipment.
        if (host::EqualCaseless(duct::AttrText(p3, L"S016"), L"KAKU") && call.list->size() == 4 &&
            TypeOf(call.list->front()) == kEquipmentType)
            h -= AttrNumber(p3, L"S122") / 2.0;
        height = RackHeightText(h);
        LinkPlanToSection(run, p3, e3);
        Publish(run, p3);
    } else if (p3Type == kStraightType) {
        // S402 holds the slope (WriteSlope sets it). On a sloped plan piece the height text comes
        // from e1's insertion height, with no half height taken off.
        if (AttrNumber(p3, L"S402") != 0.0)
            height = RackHeightText(InsertionOf(e1).y);
        PointAt(run, e3, p3, false);
        PointAt(run, p3, e3, true);
    }
    PointAt(run, e2, fitting, true);
    WriteAttr(fitting, L"S401", height);
    if (p3Type == kStraightType) {
        const host::ObjectIdList made = ReplaceRackPieceAt(p3, fitting, 2, false, false, false);
        // The links set on p3 above are made again for the first piece that comes back from the
        // replace.
        if (!made.empty()) {
            PointAt(run, e3, made[0], true);
            PointAt(run, made[0], e3, true);
            Publish(run, made[0]);
        }
    }
    if (!run.group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(run.group, fitting, name);
    }
    (void)KxceComn_AutoHideEntity(fitting);
    Publish(run, fitting, 1);
    MoveRouteEnd(run, fitting, at, false);
}

}  // namespace

}  // namespace tarvo::rack::joint

namespace tarvo::rack {

void MirrorRackSectionDoubleBend(const RackSectionJointCall& call)
{
    using namespace joint;
    if (call.drag == nullptr || call.list == nullptr || call.plan == nullptr)
        return;
    const PartnerDocumentScope inPlan(*call.plan);
    if (!inPlan.IsOpen())
        return;
    JointRun run(call);
    run.doubleBend = true;
    const host::ObjectId e1 = Entry(run, 1), e2 = Entry(run, 2), e3 = Entry(run, 3);
    // TypeOf gives -1 for a missing entry, so a list with fewer than three pieces ends here too,
    // as does an older fitting that is a 45-degree part.
    if (TypeOf(e3) != kBendType)
        return;
    bool newLevelChange = !IsLevelPiece(e1);
    const bool prevLevelChange = !IsLevelPiece(e3);
    run.startHeight = call.drag->point.y;
    // The tee test stays last because it overwrites run.startHeight: it may run only when both
    // pieces change level and e3 has a plan link.
    if (newLevelChange && prevLevelChange && PlanLinkOf(run, e3) &&
        SetsLevelChangeAsideAt(e2, run.startHeight))
        newLevelChange = false;
    if (newLevelChange) {
        BuildLevelChange(run, {e2, e3, e3});
        return;
    }
    // A drag begun on a plan entity skips the return joint, but the straight piece below is
    // requested either way.
    if (call.startEntity.IsNull()) {
        run.levelJointDue = true;
        BuildDoubleBendReturn(run);
    }
    BuildNewStraightPiece(run, e2);
}

}  // namespace tarvo::rack
