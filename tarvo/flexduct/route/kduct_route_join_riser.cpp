// The joins of a flexible-duct route to a riser symbol (a tee or an inclined elbow into the
// riser) and to equipment (the support height, or a riser when the heights differ).
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/flexduct/linked/flex_linked_update.h"
#include "tarvo/flexduct/linked/flex_model_updates.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/support_heights.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/route/kduct_route_commit.h"
#include "tarvo/flexduct/kduct/kduct_route_join_steps.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/flexduct/flex_connect45_join.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_preview_builders.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/flex_start_forms.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tarvo::duct::flex {
namespace {

// The line the riser updaters read their position and direction from: from the joined part
// back along the segment, as a run that starts on that part. The segment was committed before
// the join, so the line and its piece leave the drag again before the joint's commit.
class JoinGuideBand {
public:
    explicit JoinGuideBand(const KDuctJoinCall& call) : drag_(call.drag)
    {
        if (drag_ == nullptr || drag_->drag == nullptr)
            return;
        first_ = drag_->drag->Length();
        band = KDuctCore_AppendRubberBand(call.bandEnd, call.bandStart, drag_, *call.palette);
    }
    ~JoinGuideBand()
    {
        if (drag_ == nullptr || drag_->drag == nullptr)
            return;
        while (drag_->drag->Length() > first_)
            drag_->drag->Remove(drag_->drag->Length() - 1, 1);
    }
    JoinGuideBand(const JoinGuideBand&) = delete;
    JoinGuideBand& operator=(const JoinGuideBand&) = delete;

    host::Entity* band = nullptr;

private:
    dragdata* drag_;
    int first_ = 0;
};

// The current document has linked section drawings and is not one itself.
bool PlanWithSections()
{
    return CSecCtrl::GetLinkedRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kPlanWithSectionsRole;
}

// Rebuilds piece from its first end to end through the route merge; the new piece, null when
// none was made (the old one stays).
host::ObjectId RebuildPieceTo(KDuctJoinCall& call, host::ObjectId piece, const host::Point3d& end)
{
    const host::Point3d start = PieceFirstEnd(piece);
    // An end on the piece's start (a part without connection points) would leave no piece; an
    // end where the piece already ends leaves nothing to change.
    const std::vector<host::Point3d> ends = tarvo::duct::ConnectPointsOf(piece);
    const bool reachesEnd = std::any_of(ends.begin(), ends.end(), [&](const host::Point3d& p) {
        return p.DistanceTo(end) <= 0.5;
    });
    if (start.DistanceTo(end) <= 0.5 || reachesEnd)
        return {};
    // From the first end itself: the fitting just committed sits on the piece's other end, which
    // the rebuild by the attached end would keep instead.
    const host::ObjectId rebuilt =
        RuleComn_rootMerge(&KDuctCore_MakePieceAlongLine, piece, start, end, 0, 2);
    ReplaceRebuiltPiece(call, piece, rebuilt);
    return rebuilt;
}

struct SavedJoinSizes {
    double currentWidth, currentDepth, currentDiameter;
    double previousWidth, previousDepth, previousDiameter;
};

SavedJoinSizes SaveJoinSizes(const KDuctDragState& state)
{
    return {state.currentWidth,  state.currentDepth,  state.currentDiameter,
            state.previousWidth, state.previousDepth, state.previousDiameter};
}

void RestoreJoinSizes(KDuctDragState& state, const SavedJoinSizes& saved)
{
    state.currentWidth = saved.currentWidth;
    state.currentDepth = saved.currentDepth;
    state.currentDiameter = saved.currentDiameter;
    state.previousWidth = saved.previousWidth;
    state.previousDepth = saved.previousDepth;
    state.previousDiameter = saved.previousDiameter;
}

// From a plan drawing with linked sections: the riser joint and its partner recorded for the
// section code, and the plan side extended.
void RecordRiserJointForSections(KDuctJoinCall& call)
{
    if (!PlanWithSections() || call.routeParts->empty())
        return;
    const host::ObjectId newest = call.routeParts->back();
    const std::wstring name = tarvo::duct::PartNameOf(newest);
    host::ObjectId partner;
    if (!host::StartsWithCaseless(name, L"RBSTH") && !host::StartsWithCaseless(name, L"RBSTN") &&
        KDuctCore_GetPartner(newest, partner) == 0) {
        call.state->planSymbols.push_back(newest);
        call.state->planSymbolPartners.push_back(partner);
    }
    KDuctCore_DragPart(nullptr, *call.routeParts, *call.palette, nullptr, 0, 0, nullptr);
}

// The riser drawn up or down from the route's end to equipment at another height ("有").
void JoinEquipmentWithRiser(KDuctJoinCall& call, host::ObjectId equipment,
                            host::ObjectId formerLast, host::ObjectId& stretched)
{
    KDuctDragState& state = *call.state;
    host::ObjectIdList& parts = *call.routeParts;
    CKDuctView& palette = *call.palette;
    state.pendingPreviewKind = 16;
    state.joinPreview = true;
    const host::Point3d previewPoints[2] = {call.bandEnd, call.bandStart};
    (void)KDuctCore_DrawRoutePreview(16, call.drag, previewPoints, 2, palette);
    state.joinPreview = false;
    {
        const JoinGuideBand guide(call);
        if (state.pendingPreviewKind == 16)
            (void)KDuctCore_PreviewEquipmentRiser(call.drag, palette, guide.band, formerLast);
        else if (state.pendingPreviewKind == 17)
            (void)KDuctCore_PreviewEquipmentRiserStretch(call.drag, palette, guide.band,
                                                         formerLast);
    }
    parts.push_back(equipment);
    state.locatedTarget = {};
    if (PlanWithSections() && parts.size() >= 2) {
        host::ObjectId partner;
        if (KDuctCore_GetPartner(parts[parts.size() - 2], partner) == 0 && !partner.IsNull())
            KDuctCore_ErasePartnerInPlan(partner);
    }
    // The riser to the end equipment is committed with both flags up, so that the commit takes
    // the equipment as the route's end.
    state.equipmentStart = state.endRiser = true;
    (void)KDuctCore_CommitRoute(call.drag, parts, &palette, 1, nullptr, 1);
    state.equipmentStart = state.endRiser = false;
    if (KDuctCore_GetPartKind(formerLast) != 1)
        return;
    const host::ObjectId newest = parts.back();
    host::Point3d end;
    if (parts.size() == 3 && KDuctCore_GetPartKind(parts[0]) == 1 &&
        KDuctCore_GetPartKind(parts[1]) == 0 && KDuctCore_IsRiserTee(parts[2])) {
        end = KDuctCore_NearestConnectPoint(parts[2], PieceFirstEnd(formerLast));
    } else if (RuleComn_rootReplace2(formerLast, newest, end, nullptr, 2) != 0) {
        return;  // no connection point in line: the piece is not bent towards one
    }
    stretched = RebuildPieceTo(call, formerLast, end);
    if (stretched.IsNull())
        return;
    host::ObjectId partner;
    if (KDuctCore_GetPartner(stretched, partner) == 0 && !partner.IsNull()) {
        {
            // The partner lies in the linked document, which is locked for the write.
            const PlaneDocumentFrame frame(LinkedDocumentOfCurrent(),
                                           PlaneDocumentFrame::Mode::LockOnly);
            if (frame.IsOpen())
                (void)KxceComn_SetPlane(stretched, partner, nullptr, L"KX_PLANE");
        }
        const host::StringList plane = tarvo::duct::RecordStrings(partner, L"KX_PLANE");
        (void)KDuctCore_LinkPartner(stretched, partner, plane.size() > 1 ? plane[1] : L"");
    }
    KDuctCore_Make3DModel(stretched, 0, 0);
}

}  // namespace

KDuctRiserJoinFitting ChooseRiserJoinFitting(int branchVariantCounter)
{
    return branchVariantCounter % 3 == 1 ? KDuctRiserJoinFitting::kTee
                                         : KDuctRiserJoinFitting::kInclineElbow;
}

void JoinToRiserSymbol(KDuctJoinCall& call, host::ObjectId target)
{
    KDuctDragState& state = *call.state;
    host::ObjectIdList& parts = *call.routeParts;
    CKDuctView& palette = *call.palette;
    state.joinPreview = true;
    state.riserJoin = true;

    const SavedJoinSizes saved = SaveJoinSizes(state);
    state.previousWidth = KDuctCore_AttrNumber(target, L"S121");
    state.previousDepth = KDuctCore_AttrNumber(target, L"S122");
    state.previousDiameter = KDuctCore_AttrNumber(target, L"S120");

    state.pendingPreviewKind = 18;
    const host::Point3d previewPoints[2] = {call.bandEnd, call.bandStart};
    (void)KDuctCore_DrawRoutePreview(18, call.drag, previewPoints, 2, palette);
    state.symbolAngleDeg = state.fittingAngleDeg = GetBlockRotationDegrees(target);

    {
        const JoinGuideBand guide(call);
        if (ChooseRiserJoinFitting(palette.m_branchVariantCounter) == KDuctRiserJoinFitting::kTee) {
            (void)KDuctCore_PreviewRiserTee(call.drag, palette, guide.band, target);
        } else {
            state.joinPreview = false;
            (void)KDuctCore_PreviewRiserInclineElbow(call.drag, palette, guide.band, target);
            state.joinPreview = true;
        }
    }

    const host::ObjectId formerLast = LastRoutePieceOf(parts, parts.size());
    parts.push_back(target);
    state.locatedTarget = {};
    (void)KDuctCore_CommitRoute(call.drag, parts, &palette, 1, nullptr, 1);
    state.joinPreview = false;
    RestoreJoinSizes(state, saved);

    if (!formerLast.IsNull()) {
        const host::Point3d end = KDuctCore_NearestConnectPoint(parts.back(), PieceFirstEnd(formerLast));
        (void)RebuildPieceTo(call, formerLast, end);
    }
    state.riserJoinPlan = true;
    RecordRiserJointForSections(call);
    state.riserJoinPlan = false;
    state.riserJoin = false;
}

void AddEquipmentSupportDifference(host::ObjectId lastPart, host::ObjectId equipment,
                                   const host::Point3d& at)
{
    if (KDuctCore_GetPartKind(lastPart) != 1)
        return;
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(lastPart, kxcomn::kAttributeApp, &record, false) != 0)
        return;
    const double support = KxceComn_UpdateSupportPoint(equipment, at, 5);
    const double level = KDuctCore_AttrNumber(lastPart, L"S401");
    if (support != level) {
        const double s390 = KDuctCore_AttrNumber(lastPart, L"S390") + std::fabs(support - level);
        DuctCore_SetArrayAttr(record, L"S390", host::Format(L"%.*g", 15, s390));
    }
    // Written back in every case: the piece is drawn again with its record.
    (void)ApiComn_appendAttributesArray(lastPart, kxcomn::kAttributeApp, &record, true);
}

void JoinToEquipment(KDuctJoinCall& call, host::ObjectId target)
{
    KDuctDragState& state = *call.state;
    host::ObjectIdList& parts = *call.routeParts;
    const host::ObjectId formerLast = parts.empty() ? host::ObjectId{} : parts.back();
    state.equipmentHeight = KDuctCore_GetEquipmentConnectHeight(target);
    host::ObjectId supported = formerLast;
    if (state.equipmentHeight != state.currentHeight) {
        if (state.sectionMode) {
            // Linking the piece to the equipment's connection in the plan needs the plan records
            // of linked drawings, which are not kept yet: the piece is hidden and supported as
            // at the same height.
            (void)RuleComn_kikiHide(target, formerLast);
        } else if (state.riserSelection == 1) {
            host::ObjectId stretched;
            JoinEquipmentWithRiser(call, target, formerLast, stretched);
            if (!stretched.IsNull())
                supported = stretched;
        } else if (state.riserMode == 2) {
            (void)KDuctCore_PlaceRiserMode2(call.drag, *call.palette, parts, formerLast, target,
                                            call.bandStart, call.bandEnd);
            (void)RuleComn_kikiHide(target, formerLast);
            return;
        } else {
            // Without a riser a route above the port drops onto it at 45 degrees where the piece
            // allows it; every refusal is printed and the piece is then only hidden against it.
            if (state.currentHeight > state.equipmentHeight && call.drag != nullptr &&
                call.drag->drag != nullptr && KDuctCore_GetPartKindDetail(formerLast) == 1) {
                const KDuctConnect45Request request{
                    formerLast, target, call.accepted,
                    KDuctCore_NearestConnectPoint(target, call.accepted)};
                (void)KDuctCore_Connect45ToEquipment(call.drag, *call.palette, call.drag->drag,
                                                     parts, request);
            }
            // The piece that reaches the port: the drop's last one, else the route's own.
            (void)RuleComn_kikiHide(target, parts.empty() ? formerLast : parts.back());
            return;
        }
    } else {
        (void)RuleComn_kikiHide(target, formerLast);
    }
    AddEquipmentSupportDifference(supported, target, KDuctCore_NearestConnectPoint(supported, call.accepted));
}

}  // namespace tarvo::duct::flex
