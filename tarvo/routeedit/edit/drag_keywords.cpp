// The WM and LC keywords of the route-edit drag.
#include "tarvo/routeedit/edit/drag_keywords.h"

#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/rebuild/drag_copy.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_part_pick.h"

#include "host/base/status.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

#include <algorithm>
#include <memory>

namespace tarvo::routeedit {

namespace {

// The copy that stands in for the object in the drag; null when none can be made.
host::Entity* StandInCopy(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return nullptr;
    if (host::Cast<host::BlockReference>(entity.get()) != nullptr) {
        // The read open ends before the copy helper is given the id, so this function does not
        // hold the part open while its copy is built.
        entity.Close();
        host::Entity* copy = nullptr;
        return MakeDragCopyOfPart(&copy, id) == 0 ? copy : nullptr;
    }
    // The clone is released from its owner only when it is an entity; otherwise it is destroyed
    // here. The pointer returned belongs to the caller.
    auto clone = entity->Clone();
    auto* plain = host::Cast<host::Entity>(clone.get());
    if (plain != nullptr)
        (void)clone.release();
    return plain;
}

bool IsElbow(host::ObjectId id)
{
    const int type = PipeComn_PgetPartsType(id);
    return type == 2 || type == 10;
}

}  // namespace

int AddLinkedMoveObjects(CDrag& drag, RouteEditModel& model, const host::ObjectIdList& selected)
{
    RouteEditState& state = RouteEditStateValue();
    for (const host::ObjectId id : selected) {
        // extraSelection grows in this loop, so an id listed twice in selected is added once.
        if (std::find(state.extraSelection.begin(), state.extraSelection.end(), id) !=
            state.extraSelection.end())
            continue;
        host::Entity* copy = StandInCopy(id);
        if (copy == nullptr)
            continue;
        // Append answers 0 when it does not take the copy, which is then still owned here and must
        // be deleted.
        if (drag.Append(copy, nullptr, 1) == 0) {
            delete copy;
            continue;
        }
        // Ids are recorded only after their copy is in the drag, and in the same order:
        // MoveExtraObjects pairs the two by position, so a skipped object must leave no entry.
        state.extraSelection.push_back(id);
        model.members.push_back(id);
        // hiddenMembers takes only objects this step hid itself; one that was invisible before is
        // left out.
        if (KxceComn_IsVisible(id) && KxceComn_Redraw(id, 2) == host::Status::Normal)
            model.hiddenMembers.push_back(id);
    }
    state.lastDragTransform = host::Matrix3d::Identity();
    return 1;
}

int LinkedMoveKeyword(CDrag& drag, RouteEditModel& model)
{
    host::SelectionSetName name{};
    if (hostutil::SelectObjects(nullptr, nullptr, nullptr, nullptr, name) !=
        static_cast<int>(host::Status::Normal))
        return 1;
    return AddLinkedMoveObjects(drag, model, host::SelectionSet(name).Ids());
}

int TakeElbowTarget(dragdata& data, host::ObjectId elbow)
{
    RouteEditState& state = RouteEditStateValue();
    // Cleared first, since TrackElbowTarget adds to the hits and MoveRouteEditSample posts a
    // return character once they exceed 1; hits from an earlier elbow must not count.
    state.elbowHits = 0;
    state.elbowPoint = host::Point3d();
    if (elbow.IsNull() || !IsElbow(elbow)) {
        state.elbowTarget = host::ObjectId();
        return 1;
    }
    // Set before the preview update below, because TrackElbowTarget does nothing while the target
    // is null.
    state.elbowTarget = elbow;
    if (data.drag != nullptr) {
        const host::Point3d at = tarvo::InsertionPointOf(elbow);
        data.drag->Terminate();
        data.drag->SetTerminatePoint(at);
        // The preview goes there at once.
        data.point = at;
        if (data.drag->m_moveFunc != nullptr)
            data.drag->m_moveFunc(&data);
        else
            RouteEdit_OnDragMove(&data);
    }
    return 1;
}

int ElbowConnectKeyword(dragdata& data)
{
    host::ObjectId picked, elbow;
    host::Point3d point;
    const int status =
        PickRoutePart(picked, elbow, point, tarvo::LoadText(tarvo::res::kRouteEditPickElbow));
    // A pick that does not end normally passes a null id and so clears a target taken earlier.
    return TakeElbowTarget(data, status == kPickNormal ? elbow : host::ObjectId());
}

}  // namespace tarvo::routeedit
