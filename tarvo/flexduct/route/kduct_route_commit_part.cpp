// The steps every part the flexible-duct route commit makes goes through: its records, the last
// piece height, the route group, the route's lists, the hidden lines, the 3D model and the
// redraw.
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/flexduct/linked/flex_linked_update.h"
#include "tarvo/flexduct/linked/flex_model_updates.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/flexduct/kduct/kduct_commit_records.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_route_commit_run.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <string>

namespace tarvo::duct::flex {

namespace {

constexpr int kFirstPartsKeptHidden = 3;  // parts a join keeps out of the hidden-line pass

// The new part goes into the route group; without one a new anonymous group is made for it.
void GroupCommittedPart(KDuctCommitRun& run, host::ObjectId part)
{
    KDuctDragState& state = KDuctDragSetupState().drag;
    std::wstring groupName;
    if (state.routeGroup.IsNull()) {
        state.routeGroup = RootComn_GetRootGroups2(part, kCommitRouteKind);
        if (state.routeGroup.IsNull()) {
            (void)RootComn_GetNewGroupName(groupName);
            host::ObjectId group;
            if (RootComn_CreateNewGroup(groupName, part, group, true) == 0 && !group.IsNull()) {
                state.routeGroup = group;
                host::ObjectIdList& groups = run.palette->m_routeGroupIds;
                if (std::find(groups.begin(), groups.end(), group) == groups.end())
                    groups.push_back(group);
            }
        }
    } else {
        (void)RootComn_AddGroupMember(state.routeGroup, part, groupName);
    }
    const host::ObjectIdList& parts = *run.routeParts;
    if (!state.routeGroup.IsNull() && !parts.empty() && KDuctCore_GetPartKind(parts.back()) == 0 &&
        RuleComn_getGroupID(parts.back(), kCommitRouteKind).IsNull())
        (void)RootComn_AddGroupMember(state.routeGroup, parts.back(), groupName);
}

void ListCommittedPart(KDuctCommitRun& run, const KDuctCommittedPart& part)
{
    run.routeParts->push_back(part.id);
    host::ObjectIdList& undo = run.palette->m_undoIds;
    if ((!undo.empty() || part.isPiece) &&
        std::find(undo.begin(), undo.end(), part.id) == undo.end())
        undo.push_back(part.id);
}

// The part's hidden lines; a round piece meeting a rectangular target is compared at its own
// height, the target's S401 put back afterwards.
void HideCommittedPart(const KDuctCommitRun& run, const KDuctCommittedPart& part)
{
    if (run.flag == 0 && run.partsMade <= kFirstPartsKeptHidden)
        return;
    const KDuctDragState& state = KDuctDragSetupState().drag;
    std::wstring shape;
    DuctCore_GetAttrValue(part.id, L"S016", shape);
    const bool lift = part.isPiece && shape == L"MARU" && state.rectangularTarget &&
                      !state.locatedTarget.IsNull();
    std::wstring targetHeight;
    if (lift) {
        DuctCore_GetAttrValue(state.locatedTarget, L"S401", targetHeight);
        const int height = static_cast<int>(KDuctCore_GetEquipmentConnectHeight(part.id));
        (void)KDuctCore_SetPartAttr(state.locatedTarget, L"S401", host::Format(L"%d", height));
    }
    (void)KxceComn_AutoHideEntity(part.id);
    if (lift)
        (void)KDuctCore_SetPartAttr(state.locatedTarget, L"S401", targetHeight);
}

}  // namespace

void KDuctCommitFinishPart(KDuctCommitRun& run, const KDuctCommittedPart& part)
{
    ++run.partsMade;
    KDuctCore_WriteCommittedPartRecords(run.record, *run.routeParts, *run.palette, part, run.pass);
    KDuctDragState& state = KDuctDragSetupState().drag;
    if (part.isPiece) {
        state.lastPieceHeight = static_cast<int>(KDuctCore_AttrNumber(part.id, L"S401"));
        state.lastPieceHeightSet = true;
        state.lastPieceTopHeight = KDuctCore_AttrNumber(part.id, L"S122");
    }
    GroupCommittedPart(run, part.id);
    ListCommittedPart(run, part);
    HideCommittedPart(run, part);
    KDuctCore_Make3DModel(part.id, 0, 1);
    if (state.riserMode != 0 && state.levelChangeCountdown == 1 && part.isPiece) {
        state.levelChangeCountdown = 0;
        state.levelChangeDirection = 0;
    }
    // A segment step: after a stand or symbol only the newest part goes to the linked drawing.
    const tarvo::flexduct::FlexLinkedFlagScope segment(
        &tarvo::flexduct::FlexLinkedFlags::skipPlanLinked, true);
    KDuctCore_DragPart(nullptr, *run.routeParts, *run.palette, nullptr, 0, 0, nullptr);
}

}  // namespace tarvo::duct::flex
