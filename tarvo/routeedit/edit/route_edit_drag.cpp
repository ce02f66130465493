// The drag of one route edit and its callbacks.
#include "tarvo/routeedit/edit/route_edit_drag.h"

#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"

#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/routeedit/edit/drag_keywords.h"
#include "tarvo/routeedit/edit/drag_move_step.h"
#include "tarvo/routeedit/edit/edit_collection.h"
#include "tarvo/routeedit/edit/end_checks.h"
#include "tarvo/routeedit/edit/fitting_mirror.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/common/rebuild/piece_capture.h"
#include "tarvo/routeedit/edit/rebuild/piece_stretch.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/edit/working_handle.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/sysvars.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvo::routeedit {

namespace {

// Switches the mirror watch off for the life of the object and on again on every way out.
class ScopedMirrorWatchOff {
public:
    // The watch is one shared flag and not a count, so two of these must not overlap: the end of
    // the inner one would switch the watch on while the outer one still lives.
    ScopedMirrorWatchOff() { SetMirrorWatchSuspended(true); }
    ~ScopedMirrorWatchOff() { SetMirrorWatchSuspended(false); }
    // A copy would switch the watch on when it ends, while the first object still needs it off.
    ScopedMirrorWatchOff(const ScopedMirrorWatchOff&) = delete;
    ScopedMirrorWatchOff& operator=(const ScopedMirrorWatchOff&) = delete;
};

// The records of the block and application tables made while the object lives (the preview
// copies, the drag readout's arrow block, the end tags of stretched previews) go again when it
// ends, unless something still uses them.
class ScopedTableRecordsCleanup {
public:
    // Takes the ids present at the start; the destructor treats an id missing from these lists as
    // made during the edit. The object must therefore be created before the preview copies are.
    ScopedTableRecordsCleanup()
    {
        if (host::Database* db = host::WorkingDatabase()) {
            m_blocks = TableRecords(db->BlockTableId());
            m_apps = TableRecords(db->RegAppTableId());
        }
    }
    ~ScopedTableRecordsCleanup()
    {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return;
        // A dimension the edit refitted shows a block made meanwhile that no reference names.
        const host::ObjectIdList shownByDimensions = DimensionBlocks(*db);
        // TableRecords hands back its own list, so erasing a record inside the loop does not
        // disturb the walk. A new block goes only if no dimension shows it, and the erase helper
        // then leaves it when a reference still uses it.
        for (const host::ObjectId block : TableRecords(db->BlockTableId()))
            if (std::find(m_blocks.begin(), m_blocks.end(), block) == m_blocks.end() &&
                std::find(shownByDimensions.begin(), shownByDimensions.end(), block) ==
                    shownByDimensions.end())
                hostutil::EraseBlockIfUnreferenced(block);
        for (const host::ObjectId app : TableRecords(db->RegAppTableId()))
            if (std::find(m_apps.begin(), m_apps.end(), app) == m_apps.end())
                EraseUnusedApplication(*db, app);
    }
    ScopedTableRecordsCleanup(const ScopedTableRecordsCleanup&) = delete;
    ScopedTableRecordsCleanup& operator=(const ScopedTableRecordsCleanup&) = delete;

private:
    static host::ObjectIdList TableRecords(host::ObjectId table)
    {
        auto opened = host::OpenForRead<host::SymbolTable>(table);
        return opened ? opened->Records() : host::ObjectIdList();
    }
    // The blocks the dimensions of model and paper space show.
    static host::ObjectIdList DimensionBlocks(host::Database& db)
    {
        host::ObjectIdList blocks;
        // Both spaces are read because a dimension in either may show a new block. The same block
        // may be listed twice, which does no harm as the list is only searched.
        for (const host::ObjectId spaceId : {db.ModelSpaceId(), db.PaperSpaceId()}) {
            auto space = host::OpenForRead<host::BlockRecord>(spaceId);
            if (!space)
                continue;
            for (const host::ObjectId id : space->EntityIds())
                if (auto dimension = host::OpenForRead<host::Dimension>(id))
                    blocks.push_back(dimension->DimBlockId());
        }
        return blocks;
    }
    // An application made during the drag is erased when no entity of model space carries its
    // data.
    static void EraseUnusedApplication(host::Database& db, host::ObjectId app)
    {
        // The name is copied out inside the if so that the read handle is gone before the same
        // record is opened for write below. An empty name means the record could not be read or
        // has none, and it is then left alone.
        std::wstring name;
        if (auto record = host::OpenForRead<host::SymbolRecord>(app))
            name = record->Name();
        if (name.empty())
            return;
        if (auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
            for (const host::ObjectId id : space->EntityIds())
                if (hostutil::HasXData(id, name))
                    return;
        if (auto record = host::OpenForWrite<host::SymbolRecord>(app))
            (void)record->Erase();
    }

    host::ObjectIdList m_blocks, m_apps;
};

RouteEditModel* ModelOf(dragdata* data)
{
    // The cast holds because RouteEdit_DragEdit hands its local model to the drag as user data,
    // and that model outlives the drag loop.
    return data != nullptr ? static_cast<RouteEditModel*>(data->userData) : nullptr;
}

// Hides every member of the model that is visible, remembering which it hid.
void HideMembers(RouteEditModel& model)
{
    // Can run again after members have been added: an entity already on the list is skipped, and
    // one that was invisible before the edit is not recorded, so the end of the drag does not show
    // what the user had hidden.
    for (const host::ObjectId member : model.members) {
        if (std::find(model.hiddenMembers.begin(), model.hiddenMembers.end(), member) !=
                model.hiddenMembers.end() ||
            !KxceComn_IsVisible(member))
            continue;
        // Recorded only once the hiding succeeded, so the list matches what really has to be shown
        // again.
        if (KxceComn_Redraw(member, 2) == host::Status::Normal)
            model.hiddenMembers.push_back(member);
    }
}

// A clone of the entity for the drag, not in the drawing; null when it cannot be read.
host::Entity* DragCloneOf(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return nullptr;
    // Ownership leaves the smart pointer only after the cast has succeeded; a copy that is no
    // entity is freed on return. The caller owns the raw pointer it gets.
    auto copy = entity->Clone();
    auto* clone = host::Cast<host::Entity>(copy.get());
    if (clone != nullptr)
        (void)copy.release();
    return clone;
}

// Puts the dimension objects that are not dragged yet into the drag, the members and the extra
// selection, hidden while their clones stand in for them.
void AddDimensionsToDrag(CDrag& drag, RouteEditModel& model)
{
    RouteEditState& state = RouteEditStateValue();
    // The index of the first dimension clone. The clones lie together from here on, which lets the
    // DD keyword take them out by this index alone.
    state.dimensionStart = drag.Length();
    for (const host::ObjectId dimension : state.dimensionObjects) {
        // A dimension in the extra selection already has its clone in the drag. DD takes it off
        // that list, so that ED can bring it back through this same loop.
        if (IdListContains(dimension, state.extraSelection) != 0)
            continue;
        host::Entity* clone = DragCloneOf(dimension);
        // A clone the drag did not accept still belongs to this function and is deleted here;
        // deleting null when cloning failed does nothing. An accepted clone is left to the drag.
        if (clone == nullptr || drag.Append(clone, nullptr, 1) == 0) {
            delete clone;
            continue;
        }
        model.members.push_back(dimension);
        state.extraSelection.push_back(dimension);
    }
    HideMembers(model);
}

}  // namespace

void CollectDraggedDimensions(CDrag& drag, RouteEditModel& model)
{
    RouteEditState& state = RouteEditStateValue();
    const host::ObjectIdList members = model.members;
    for (const host::ObjectId member : members) {
        if (!LinkFields(member))
            continue;
        const host::StringList named =
            hostutil::XDataStrings(member, L"KX_DIMENSION").value_or(host::StringList());
        const std::wstring own = member.GetHandle().ToText();
        for (const std::wstring& handle : named) {
            // A handle that no longer leads to an object is passed over, and the search of
            // dimensionObjects keeps a dimension that measures two members from being added twice.
            const host::ObjectId dimension = WorkingObjectOfHandle(handle);
            if (dimension.IsNull() || IdListContains(dimension, state.extraSelection) != 0 ||
                IdListContains(dimension, state.dimensionObjects) != 0)
                continue;
            // The link must hold both ways. If member 2F names dimension 3A, then 3A joins only
            // when its own KX_DIMENSION lists 2F, in upper or lower case; a one-sided entry is
            // ignored.
            const host::StringList measured =
                hostutil::XDataStrings(dimension, L"KX_DIMENSION").value_or(host::StringList());
            if (std::none_of(measured.begin(), measured.end(), [&](const std::wstring& entry) {
                    return host::EqualCaseless(entry, own);
                }))
                continue;
            // Must stand before the push below: the empty list marks the first dimension found, so
            // the option is added once. It also relies on the caller having emptied the list
            // before the call.
            if (state.dimensionObjects.empty())
                drag.AddOption(L"DD", tarvo::LoadText(tarvo::res::kRouteEditDimensionsOff).c_str());
            state.dimensionObjects.push_back(dimension);
        }
    }
    // Runs even when no dimension was found, because it also sets the start index and hides
    // members that are still visible.
    AddDimensionsToDrag(drag, model);
}

void SetMirrorWatchSuspended(bool suspended)
{
    tarvo::MirrorWatch() = !suspended;
}

double RouteEditSnapDistance()
{
    // With a distance correction of 30 the result is 100, as 60 is below the minimum; with 80 it
    // is 160. The minimum takes over below a correction of 50.
    return std::max(2.0 * tarvo::DrawingAidValues().distanceCorrection, 100.0);
}

int SnapToPartAxisParallel(host::ObjectId part, const host::Point3d& base, host::Point3d& point)
{
    const std::vector<host::Point3d> points = ConnectPointsOfPart(part);
    if (points.size() < 2)
        return 0;
    // Only the direction of the part's axis is used; the line itself is laid through base. With
    // base (0,0), an axis along x and a snap distance of 100, the point (500,60) becomes (500,0),
    // while (500,140) stays where it is.
    const host::Vector3d along = points[1] - points[0];
    const host::Point3d through = base + along;
    host::Point3d foot = point;
    const double distance = PerpendicularDistance(base, through, point, foot, 3);
    // A negative distance is taken as no usable foot, and the point then stays unchanged.
    if (distance >= 0.0 && distance <= RouteEditSnapDistance())
        point = foot;
    return 0;
}

void RouteEdit_OnDragStart(dragdata* data)
{
    if (data == nullptr || data->drag == nullptr)
        return;
    (void)StartRouteEditDrag(*data->drag);
}

int StartRouteEditDrag(CDrag& drag)
{
    const RouteEditState& state = RouteEditStateValue();
    // A first end equal to the default point counts as no picked piece, and the axis kept in the
    // state is used in its place. Ends (1000,0,0) and (3000,0,0) give the base point (2000,0,0).
    if (state.editMode == 1) {
        // The moving piece's axis is the reference line; the readout measures from it.
        const bool picked = !state.pickedPieceEnds[0].IsEqualTo(host::Point3d());
        const host::Point3d a = picked ? state.pickedPieceEnds[0] : state.axisStart;
        const host::Point3d b = picked ? state.pickedPieceEnds[1] : state.axisEnd;
        drag.lineOption(a, b);
        const host::Point3d middle((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0);
        drag.SetBasePoint(middle);
        return host::Succeeded(host::SetVarPoint(L"LASTPOINT", middle)) ? 0 : -1;
    }
    if (state.editMode != 0)
        return state.editMode;
    // The equipment is read from the front of this list, which would be invalid on an empty one.
    if (state.pickedParts.empty())
        return -1;
    const host::ObjectId equipment = state.pickedParts.front();
    host::Point3d first = tarvo::InsertionPointOf(equipment);
    // The connection points are consulted for route kind 0 alone. The sort puts the one nearest to
    // the start point in front; without connection points the insertion point read above stays.
    if (state.pickedRouteKind == 0) {
        std::vector<host::Point3d> points = ConnectPointsOfPart(equipment);
        if (!points.empty()) {
            SortPointsByDistance(state.startPoint, points);
            first = points.front();
        }
    }
    drag.m_guidePoint1 = first;
    // The second guide point lies 100 units from the first, at a right angle to the link
    // direction: a link angle of 0 and a first point (500,200) give (500,300). Unlinked equipment
    // gets no second point.
    if (state.equipmentLinkState != 0) {
        RootComn_PointRotation2(first, 100.0, state.equipmentLinkAngle + 90.0,
                                drag.m_guidePoint2);
        drag.m_lockKind = 3;
        drag.SetDispMode(1);
    } else {
        drag.m_lockKind = 2;
        drag.SetDispMode(2);
    }
    return host::Succeeded(host::SetVarPoint(L"LASTPOINT", first)) ? 0 : -1;
}

void RouteEdit_OnDragMove(dragdata* data)
{
    RouteEditModel* model = ModelOf(data);
    if (model == nullptr || data->drag == nullptr)
        return;
    MoveRouteEditSample(*data->drag, *model, data->point);
}

void RouteEdit_OnDragMoveStraight(dragdata* data)
{
    RouteEditModel* model = ModelOf(data);
    if (model == nullptr || data->drag == nullptr)
        return;
    MoveStraightThroughSample(*data->drag, *model, data->point);
}

int RouteEdit_OnDragKeyword(dragdata* data)
{
    RouteEditModel* model = ModelOf(data);
    if (model == nullptr || data->drag == nullptr)
        return 1;
    CDrag& drag = *data->drag;
    RouteEditState& state = RouteEditStateValue();
    if (data->optionKeyword == L"DD") {
        // The dimensions leave the drag and show again where they are.
        for (const host::ObjectId dimension : state.dimensionObjects) {
            // The index stays the same on purpose, since removing an entry moves the next one into
            // its place. With the clones at 12, 13 and 14, three removals at 12 take out all
            // three. The test guards against an index past the end.
            if (state.dimensionStart < drag.Length())
                drag.Remove(state.dimensionStart, 1);
            // Shows the dimension only if this edit hid it, and takes it off the list so that the
            // end of the drag does not handle it again.
            if (const auto hidden =
                    std::find(model->hiddenMembers.begin(), model->hiddenMembers.end(), dimension);
                hidden != model->hiddenMembers.end()) {
                (void)KxceComn_Redraw(dimension, 1);
                model->hiddenMembers.erase(hidden);
            }
            // Leaving the extra selection is what lets ED add the dimension again;
            // dimensionObjects keeps its entries, as ED reads them from there.
            RemoveIdsOfList(state.extraSelection, {dimension});
            RemoveIdsOfList(model->members, {dimension});
        }
        drag.RemoveOption(L"DD");
        drag.AddOption(L"ED", tarvo::LoadText(tarvo::res::kRouteEditDimensionsOn).c_str());
    } else if (data->optionKeyword == L"WM") {
        // This keyword and LC return the answer of their own handlers, while the other paths
        // return 1.
        return LinkedMoveKeyword(drag, *model);
    } else if (data->optionKeyword == L"LC") {
        return ElbowConnectKeyword(*data);
    } else if (data->optionKeyword == L"ED") {
        // Takes a fresh start index, because the drag may have a different length by now, for
        // example after WM added objects.
        AddDimensionsToDrag(drag, *model);
        drag.RemoveOption(L"ED");
        drag.AddOption(L"DD", tarvo::LoadText(tarvo::res::kRouteEditDimensionsOff).c_str());
    }
    return 1;
}

void EndRouteEditDrag(dragdata* data, RouteEditModel& model)
{
    // Clearing the list after the loop is what makes a second run harmless: a cancel runs this
    // function, and RouteEdit_DragEdit runs it again afterwards.
    for (const host::ObjectId hidden : model.hiddenMembers)
        (void)KxceComn_Redraw(hidden, 1);
    model.hiddenMembers.clear();
    if (data != nullptr && data->drag != nullptr)
        data->drag->RemoveAll(1);
    (void)ReleaseEditRecords(&model);
    // The state is shared and outlives the edit, so these values would otherwise carry over into
    // the next one.
    RouteEditState& state = RouteEditStateValue();
    state.extraSelection.clear();
    state.slopeConnectEdit = false;
}

void UndoRouteEditSetUp(RouteEditModel& model)
{
    // Needs the part records with their saved values, so it has to run before EndRouteEditDrag
    // frees them.
    for (const auto& part : model.parts) {
        if (!part)
            continue;
        // The write handle lives only inside this if, so the part is closed again before its
        // rotation is set below.
        if (part->runMode == 3 || part->runMode == 4)
            if (auto reference = host::OpenForWrite<host::BlockReference>(part->part))
                (void)reference->SetPosition(part->savedPosition);
        if (part->runMode >= 1 && part->runMode <= 4)
            (void)SetBlockRotationDegrees(part->part, part->savedRotation);
    }
    RouteEditState& state = RouteEditStateValue();
    for (auto piece = state.provisionalPieces.rbegin(); piece != state.provisionalPieces.rend();
         ++piece) {
        // The piece leaves its groups before it is erased, so that no group goes on listing an
        // erased entity.
        host::ObjectIdList groups;
        (void)KxceComn_GetObjectGroups(*piece, groups, false);
        for (const host::ObjectId group : groups)
            if (auto opened = host::OpenForWrite<host::Group>(group))
                (void)opened->Remove(*piece);
        // The block id is noted before the reference is erased, and the block is tried only after
        // the reference is gone and closed; until then it would still count as used.
        host::ObjectId block;
        if (auto reference = host::OpenForWrite<host::BlockReference>(*piece)) {
            block = reference->BlockRecordId();
            (void)reference->Erase();
        }
        if (!block.IsNull())
            hostutil::EraseBlockIfUnreferenced(block);
        // Without this the end of the drag would try to show an entity that has been erased.
        RemoveIdsOfList(model.members, {*piece});
        RemoveIdsOfList(model.hiddenMembers, {*piece});
    }
    state.provisionalPieces.clear();
}

int RouteEdit_OnDragCancel(dragdata* data)
{
    if (RouteEditModel* model = ModelOf(data)) {
        // The undo comes first because the call after it frees the records the undo reads.
        UndoRouteEditSetUp(*model);
        EndRouteEditDrag(data, *model);
    }
    // The fitting arm workers of the samples drew at the edit's scale: the symbol engines take
    // their display factors back, as on an accept.
    (void)DuctCore_GetDisplayScale();
    (void)KDuctCore_RestoreDisplayScale();
    return 0;
}

int RouteEdit_DragEdit(int mode, host::ObjectId group, host::ObjectId part, int routeKind)
{
    // The guards stand before the model and the drag so that they end after them: the table
    // clean-up finds the previews already gone, and the mirror watch is still off while it erases.
    const ScopedMirrorWatchOff mirrorWatchOff;
    const ScopedTableRecordsCleanup tableCleanup;
    RouteEditModel model;
    CDrag drag;
    RouteEditMotion motion = RouteEditMotion::Walk;
    // A refused build returns before anything is hidden, and the two guards still tidy up what the
    // attempt made.
    if (BuildRouteEditModel(mode, group, part, routeKind, drag, model, motion) != 0)
        return -1;
    RouteEditState& state = RouteEditStateValue();
    // Taken before the dimension clones join, so it counts the model's previews alone.
    state.dragEntityCount = drag.Length();
    // These values live in the shared state and may hold those of the last edit. The dimension
    // list in particular must be empty before CollectDraggedDimensions, or DD would not be
    // offered.
    state.dimensionObjects.clear();
    state.elbowTarget = host::ObjectId();
    state.elbowHits = 0;
    state.elbowPoint = host::Point3d();
    state.anchorShiftCount = 0;
    state.movedReferencePoint = tarvo::InsertionPointOf(part);
    state.lastDragTransform = host::Matrix3d::Identity();
    drag.AddOption(L"WM", tarvo::LoadText(tarvo::res::kRouteEditLinkedMove).c_str());
    if (RouteEdit_ElbowConnectRefused(model) == 0)
        drag.AddOption(L"LC", tarvo::LoadText(tarvo::res::kRouteEditElbowConnect).c_str());
    drag.SetOptionFunc(&RouteEdit_OnDragKeyword);
    HideMembers(model);
    CollectDraggedDimensions(drag, model);
    // Stands in for the callback data, so that the drag can be emptied from here, outside a
    // callback.
    dragdata ending;
    ending.drag = &drag;
    // If the drag throws, the hidden entities are shown and the previews removed before the
    // exception travels on to the caller.
    try {
        // The straight-through motion has its own sample function and no start step, so no guide
        // line or base point is set for it.
        const bool straight = motion == RouteEditMotion::StraightThrough;
        (void)drag.Dynamic(tarvo::LoadText(tarvo::res::kRouteEditPrompt).c_str(),
                           &RouteEdit_OnDragAccept, &RouteEdit_OnDragCancel,
                           straight ? &RouteEdit_OnDragMoveStraight : &RouteEdit_OnDragMove,
                           nullptr, &model, straight ? nullptr : &RouteEdit_OnDragStart, true, 0, 1,
                           1, 1);
    } catch (...) {
        EndRouteEditDrag(&ending, model);
        throw;
    }
    // Whatever ended the drag, nothing of it stays behind.
    EndRouteEditDrag(&ending, model);
    return 0;
}

}  // namespace tarvo::routeedit
