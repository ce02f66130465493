// The accept step of the route-edit drag.
#include "tarvo/routeedit/edit/route_edit_accept.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/routeedit/edit/accept_linked_part.h"
#include "tarvo/routeedit/edit/accept_quantities.h"
#include "tarvo/routeedit/edit/accept_section_links.h"
#include "tarvo/routeedit/edit/accept_settle_links.h"
#include "tarvo/routeedit/edit/accept_split_rejoin.h"
#include "tarvo/routeedit/edit/dimension_follow.h"
#include "tarvo/routeedit/edit/edit_collection.h"
#include "tarvo/routeedit/edit/hide_switch_scope.h"
#include "tarvo/routeedit/edit/marker_routines.h"
#include "tarvo/routeedit/edit/piece_refit.h"
#include "tarvo/routeedit/edit/plan_twin_heights.h"
#include "tarvo/routeedit/edit/rebuild/hidden_line_bookkeeping.h"
#include "tarvo/routeedit/edit/rebuild/slope_elbow_rehide.h"
#include "tarvo/routeedit/edit/riser_rehide.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_refresh.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/edit/working_handle.h"
#include "tarvo/routeedit/edit/three_piece_follow_up.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <cwctype>
#include <optional>
#include <vector>

namespace tarvo::routeedit {
namespace {

// An accepted drag is written in a fixed order: Shift cases, group merge, extra objects, linked
// parts, pieces, dimensions, and then hidden lines and views. RouteEdit_OnDragAccept unwraps the
// drag data, runs AcceptRouteEditDrag and ends the drag only when that returns 0. The helpers work
// on the RouteEditModel, with its anchor group and member lists, and on the shared route-edit
// state, whose work lists are emptied along the way. Positions from before the edit have to be
// captured before the refits replace them.
constexpr int kAcceptDuctRoute = 2;
constexpr int kAcceptSymbolClass = 2;

bool ShiftHeld()
{
    // A negative key state means that the key is down at this moment.
    return host::KeyState(host::kVirtualKeyShift) < 0;
}

bool IdListHolds(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A dimension among the extra objects, with the points of the part it measures before the edit.
struct KeptDimension {
    host::ObjectId dimension;
    host::Point3d a, b;
};

// The elbow chosen with LC brings its route group into the edited route's.
void MergeElbowGroup(RouteEditModel& model)
{
    const host::ObjectId elbow = RouteEditStateValue().elbowTarget;
    if (elbow.IsNull() || model.anchor.IsNull())
        return;
    host::ObjectIdList groups;
    (void)KxceComn_GetObjectGroups(elbow, groups, false);
    // Nothing is merged when the elbow has no group or already belongs to the anchor. Otherwise
    // only the first of its groups is brought in.
    if (groups.empty() || IdListHolds(groups, model.anchor))
        return;
    const host::ObjectId other = groups.front();
    host::ObjectIdList members;
    if (auto group = host::OpenForRead<host::Group>(other))
        members = group->AllEntityIds();
    else
        return;
    if (auto anchor = host::OpenForWrite<host::Group>(model.anchor)) {
        // The membership test keeps an entity that is in both groups from being entered twice.
        for (const host::ObjectId member : members)
            if (!anchor->Has(member))
                (void)anchor->Append(member);
    } else {
        return;
    }
    // The other group is erased last, once its members are in the anchor. If the anchor cannot be
    // opened, the return above leaves this group intact.
    if (auto group = host::OpenForWrite<host::Group>(other))
        (void)group->Erase();
}

// The extra objects move by the drag's last translation; a dimension is kept for the follow-up
// instead. The extra selection is emptied.
std::vector<KeptDimension> MoveExtraObjects()
{
    RouteEditState& state = RouteEditStateValue();
    std::vector<KeptDimension> kept;
    // The base is the first picked part's position as it still stands in the drawing, so this must
    // run before the linked parts are refitted.
    const std::optional<host::Point3d> base = state.pickedParts.empty()
                                                  ? std::nullopt
                                                  : tarvo::ReferencePositionOf(state.pickedParts.front());
    if (state.extraSelection.empty() || !base) {
        state.extraSelection.clear();
        return kept;
    }
    host::Vector3d shift = state.movedReferencePoint - *base;
    // Extra objects keep their height. With the base at (1000, 200, 0) and the moved point at
    // (1500, 200, 300), the shift is (500, 0, 0).
    shift.z = 0.0;
    for (const host::ObjectId extra : state.extraSelection) {
        const std::optional<host::StringList> measured =
            hostutil::XDataStrings(extra, L"KX_DIMENSION");
        const bool dimension = measured && !measured->empty();
        {
            auto entity = host::OpenForWrite<host::Entity>(extra);
            if (!entity)
                continue;
            // This test comes before the dimension test, so a block reference is moved even if it
            // carries dimension data.
            if (auto* reference = host::Cast<host::BlockReference>(entity.get())) {
                (void)reference->SetPosition(reference->Position() + shift);
                continue;
            }
            if (!dimension) {
                (void)entity->TransformBy(host::Matrix3d::Translation(shift));
                continue;
            }
        }
        // The first string names the measured part by its handle. Its points are read now, because
        // after the refits they would no longer show where the dimension was attached.
        const host::ObjectId part = WorkingObjectOfHandle(measured->front());
        std::vector<host::Point3d> points;
        if (!part.IsNull())
            GetDimensionPoints(part, points);
        // A dimension whose part is not found or gives fewer than two points is neither moved nor
        // followed.
        if (points.size() >= 2)
            kept.push_back({extra, points[0], points[1]});
    }
    state.extraSelection.clear();
    return kept;
}

// The pieces a slope-elbow move turned round or shrank away leave the route, from the last.
void EraseMarkedPieces(RouteEditModel& model)
{
    RouteEditState& state = RouteEditStateValue();
    // Pieces are erased only in a slope-connect edit, but the list is emptied in either case.
    if (state.slopeConnectEdit)
        for (auto piece = state.eraseAtAccept.rbegin(); piece != state.eraseAtAccept.rend();
             ++piece) {
            if (auto anchor = host::OpenForWrite<host::Group>(model.anchor))
                (void)anchor->Remove(*piece);
            EraseFromRouteGroups(*piece);
            // Taking the piece out of both lists keeps the later hidden-line and riser loops from
            // visiting it.
            RemoveIdsOfList(model.members, {*piece});
            RemoveIdsOfList(model.hiddenMembers, {*piece});
        }
    state.eraseAtAccept.clear();
}

// The members are shown again and the hidden lines around them redone, each crossing once.
void RedoMembersHiddenLines(RouteEditModel& model, host::ObjectIdList& related,
                            host::ObjectIdList& done)
{
    for (const host::ObjectId member : model.members)
        if (!member.IsErased())
            RouteEdit_ShowEntity(member);
    model.hiddenMembers.clear();
    const host::ObjectIdList members = model.members;
    // The redo runs in three phases: phase 0 for each member, phase 1 once without a part, and
    // phase 2 for each member not erased. The related list already carries what the phase 0 pass
    // before the refit left in it.
    for (const host::ObjectId member : members)
        (void)RedoHiddenLinesAroundPart(0, member, related, done);
    (void)RedoHiddenLinesAroundPart(1, host::ObjectId(), related, done);
    // Phase 2 must start with an empty done list, or crossings entered in the earlier phases would
    // count as finished.
    done.clear();
    for (const host::ObjectId member : members)
        if (!member.IsErased())
            (void)RedoHiddenLinesAroundPart(2, member, related, done);
    RehideSlopeElbowsUnderStandpipes(members);
}

void RehideUnderRiser(host::ObjectId part)
{
    if (tarvo::RouteKindOf(part) != kAcceptDuctRoute)
        return;
    if (const int mode = StandaloneRiserRedoMode(tarvo::PartNameOf(part)); mode != 0)
        RehideUnderStandaloneRiser(part, mode);
}

// The duct fitting beyond each stretched duct piece has the break under its riser redone.
void RehideStretchedPieceEnds(const RouteEditModel& model)
{
    for (const auto& record : model.pieces) {
        if (!record || record->type != 2 || tarvo::RouteKindOf(record->piece) != kAcceptDuctRoute)
            continue;
        host::ObjectIdList connected;
        int count = 0;
        if (RootComn_GetConnectBlock3(model.anchor, record->piece, connected, &count, kAcceptSymbolClass,
                                      kAcceptDuctRoute) < 0)
            continue;
        // The piece's end part is taken as the moved one if it is set, otherwise the start part.
        // Leaving it out of the connected fittings below leaves the one at the other end.
        const unsigned endIndex =
            record->endPart != kNoRecordIndex ? record->endPart : record->startPart;
        const host::ObjectId moved = endIndex < model.parts.size() && model.parts[endIndex]
                                         ? model.parts[endIndex]->part
                                         : host::ObjectId();
        for (const host::ObjectId member : connected)
            if (member != moved && member != record->piece) {
                if (host::StartsWithCaseless(tarvo::PartNameOf(member), L"RBS"))
                    RehideUnderRiser(member);
                // The loop ends at the first fitting that is neither the moved part nor the piece,
                // whether or not its name begins with "RBS".
                break;
            }
    }
}

}  // namespace

// Letter case is ignored. For example, "RBSL1" gives 2, "RBST" and "RBSTA" give 3, "RBSTH" gives 4
// and "RBSX" gives 4, while "RBS" and "RBS-1" give 0.
int StandaloneRiserRedoMode(const std::wstring& name)
{
    if (!host::StartsWithCaseless(name, L"RBS") || name.size() < 4 || name[3] == L'-')
        return 0;
    if (name[3] == L'L' || name[3] == L'l')
        return 2;
    if (name[3] == L'T' || name[3] == L't') {
        const wchar_t fifth = name.size() > 4 ? static_cast<wchar_t>(std::towupper(name[4])) : 0;
        return fifth == L'H' || fifth == L'N' ? 4 : 3;
    }
    return kRehideAnyRiser;
}

// The early returns come before the group merge, so an ignored point leaves the route unwritten.
// They do clear slopeConnectEdit.
int AcceptRouteEditDrag(CDrag& drag, RouteEditModel& model)
{
    RouteEditState& state = RouteEditStateValue();
    if (state.presetEditOnce) {
        // The flag is used up by the first accept, with or without Shift, so the follow-up is
        // offered once. If it does not start while Shift is held, the test below returns -1.
        state.presetEditOnce = false;
        if (ShiftHeld() && StartThreePieceHeightFollowUp(model) == 0) {
            state.slopeConnectEdit = false;
            return 1;
        }
    }
    if (ShiftHeld()) {
        state.slopeConnectEdit = false;
        return -1;
    }
    // The pieces the set-up made stay from here on; while the drag goes on, Esc still takes them
    // away again.
    state.provisionalPieces.clear();
    // EraseMarkedPieces reads this list after the refits, so marks left from earlier must go first
    // or those pieces would be erased as well.
    state.eraseAtAccept.clear();
    (void)DuctCore_GetDisplayScale();
    (void)KDuctCore_RestoreDisplayScale();

    MergeElbowGroup(model);
    const std::vector<KeptDimension> dimensions = MoveExtraObjects();

    CopySegmentIds(model, state.segmentList);
    host::ObjectIdList related, done;
    // This pass runs while the parts are still at their old places; RedoMembersHiddenLines repeats
    // it at the new ones.
    for (const host::ObjectId member : model.members)
        (void)RedoHiddenLinesAroundPart(0, member, related, done);

    const bool section = InSectionDocument();
    host::ObjectIdList changed;
    {
        // The guard's scope covers the refits and the dimensions and closes before the hidden
        // lines are redone.
        const HideSwitchOff hideOff;
        state.fittingSlot = 0;
        // Parts go before pieces, because the pieces are rebuilt between the ends that the parts
        // give them.
        for (unsigned i = 0; i < model.parts.size(); ++i)
            (void)RefitLinkedPart(model, drag, i);
        if (state.settleEquipment)
            AttachSettledConnectionPoints(model, drag);
        state.splitPieces.clear();
        for (unsigned i = 0; i < model.pieces.size(); ++i)
            (void)RefitMovedPiece(model, drag, i);
        // In a section document nothing is rejoined, so changed stays empty and the plan refresh
        // below does not use it.
        if (!section)
            for (std::size_t i = 0; i < model.pieces.size(); ++i)
                (void)RejoinSplitPiece(model, static_cast<int>(i), changed);
        // Dimensions come last, when parts and pieces have their final places to compare with the
        // kept points.
        for (const KeptDimension& kept : dimensions)
            (void)FollowRouteDimension(kept.dimension, kept.a, kept.b, model);
    }

    // Marked pieces must leave the member list before the members are shown again and redone.
    EraseMarkedPieces(model);
    RedoMembersHiddenLines(model, related, done);

    drag.RemoveAll(1);
    UpdateRouteQuantities(model);
    if (section)
        RefreshPlanAfterSectionAccept();
    else
        RouteEdit_RefreshModelViews(model, &changed);

    for (const host::ObjectId member : model.members)
        if (!member.IsErased())
            RehideUnderRiser(member);
    RehideStretchedPieceEnds(model);

    (void)ReleaseEditRecords(&model);
    // The shared state outlives this edit, so what belongs to it is reset here for the next one.
    state.slopeConnectEdit = false;
    (void)DuctCore_GetDisplayScale();
    state.segmentList.clear();
    ResetPlanTwinState();
    HiddenLineExclusions().clear();
    return 0;
}

}  // namespace tarvo::routeedit

namespace tarvo::routeedit {

int RouteEdit_OnDragAccept(dragdata* data)
{
    if (data == nullptr || data->drag == nullptr || data->userData == nullptr)
        return 0;
    auto& model = *static_cast<RouteEditModel*>(data->userData);
    const int result = AcceptRouteEditDrag(*data->drag, model);
    // Results -1 and 1 leave the drag running with its model, so the ending is tied to 0 alone.
    if (result == 0)
        EndRouteEditDrag(data, model);
    return result;
}

}  // namespace tarvo::routeedit
