// The lump move's drag: previews placed for the cursor, the Shift snap onto the base point's
// axes, the "WM" linked move, and the commit of the accepted point.
#include "tarvo/equipment/tools/routemove/lump_move_drag.h"

#include "tarvo/equipment/tools/routemove/lump_move_state.h"
#include "tarvo/equipment/tools/routemove/lump_piece_redraw.h"
#include "tarvo/equipment/tools/routemove/lump_route_following.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/duct/core/wiring_links.h"

#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/selection.h"
#include "host/ui/key_state.h"

#include <cmath>
#include <string>

namespace tarvo::equipment {
namespace {

// Moves a set of objects with the cursor by shifting clones while the originals stay hidden, then
// carries the accepted point over to the originals. An item must be described against the base
// point before its first move, as later positions are worked out from that placement. Update and
// accept share one move routine and differ in its commit flag. A commit keeps a fixed order: route
// pieces are fitted, items not yet done are moved, and linked dimensions come last because they
// need the final piece lengths. The run's list and base point are shared, so the option can add
// items in mid-drag.
constexpr wchar_t kDimensionApp[] = L"KX_DIMENSION";

bool IsLayerLockedById(host::ObjectId layer)
{
    auto record = host::OpenForRead<host::LayerRecord>(layer);
    // A layer record that cannot be opened counts as unlocked.
    return record && record->IsLocked();
}

// Only these two kinds can be linked to a piece; any other dimension added to the set moves by the
// plain displacement.
bool IsLinearDimension(const host::Entity& entity)
{
    return host::Cast<host::RotatedDimension>(&entity) != nullptr ||
           host::Cast<host::AlignedDimension>(&entity) != nullptr;
}

void AppendPreviewToRunningDrag(LumpMoveItem& item)
{
    if (item.preview == nullptr)
        return;
    if (CDrag* drag = CDrag::Running())
        (void)drag->Append(item.preview);
}

// The accepted point's commit of one item the route following left: moved where its preview
// is (or by the displacement), shown, its hidden lines recomputed.
void CommitLumpItem(LumpMoveItem& item, const host::Vector3d& offset)
{
    // Null both for an item without a preview and for one that is no block reference. Either is
    // then shifted by the displacement, unless it is a linked dimension, so a failed clone does
    // not leave its object behind.
    const auto* previewReference =
        item.preview != nullptr ? host::Cast<host::BlockReference>(item.preview) : nullptr;
    if (previewReference != nullptr) {
        const bool piece = item.partClass == kClassRoutePiece;
        // Taken before the move: the redraw puts the notes and gaps back from it.
        MovedPieceRun run = piece ? CollectMovedPieceRun(item.objectId) : MovedPieceRun{};
        {
            // The write handle ends with this block, before ShowEntity and the redraw work on the
            // same object.
            auto reference = host::OpenForWrite<host::BlockReference>(item.objectId);
            if (!reference)
                return;  // left out of the commit; shown again at the end
            (void)reference->SetPosition(previewReference->Position());
        }
        ShowEntity(item.objectId, true);
        // Kind -1 means no link record, so the hiding steps are skipped. For the others the old
        // hiding is undone first, as it belongs to the old place.
        if (item.routeKind >= 0) {
            (void)KxceComn_UndoHide(item.objectId);
            if (piece)
                RedrawMovedPiece(item.objectId, run);
            else
                (void)KxceComn_AutoHideEntity(item.objectId);
        }
    } else if (!(item.isDimension && item.linked)) {
        {
            auto entity = host::OpenForWrite<host::Entity>(item.objectId);
            if (!entity)
                return;
            (void)entity->TransformBy(host::Matrix3d::Translation(offset));
        }
        ShowEntity(item.objectId, true);
    } else {
        return;  // a linked dimension follows its piece afterwards
    }
    // Equal ids tell the end of the run that the object is already shown; an item that returned
    // earlier keeps a null result and is shown there.
    item.resultId = item.objectId;
    item.done = true;
}

}  // namespace

// With base (0,0) and cursor (10,3) the feet are (10,0), 3 away, and (0,3), 10 away, so the result
// is (10,0). The height is taken from the cursor, not from the base.
bool SnapOrthoToBase(const host::Point3d& base, const host::Point3d& cursor, host::Point3d& out)
{
    const host::Point3d onHorizontal(cursor.x, base.y, cursor.z);
    const host::Point3d onVertical(base.x, cursor.y, cursor.z);
    out = cursor.DistanceTo(onHorizontal) < cursor.DistanceTo(onVertical) ? onHorizontal
                                                                          : onVertical;
    return true;
}

bool IsBlockFreeOfLockedLayers(host::ObjectId id)
{
    host::ObjectId definition;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return true;
        definition = reference->BlockRecordId();
    }
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return true;
    // Members are judged by their own layer; the definition of a nested block reference is not
    // entered.
    for (host::ObjectId member : block->EntityIds()) {
        host::ObjectId layer;
        if (auto entity = host::OpenForRead<host::Entity>(member))
            layer = entity->LayerId();
        if (IsLayerLockedById(layer))
            return false;
    }
    return true;
}

double PieceLengthOf(host::ObjectId piece)
{
    // Read from the drawing on each call, so the same function gives the length before the move
    // and after the commit.
    const std::vector<host::Point3d> marks = PartMarksOnLayer(piece, KXLENGTH_LAYER);
    return marks.size() < 2 ? 0.0 : marks[0].DistanceTo(marks[1]);
}

bool FindLinkedPieceOfDimension(const host::Entity& dimension, const LumpMoveItem& anyItem,
                                LumpMoveItem*& piece, double& length)
{
    host::StringList record;
    if (!hostutil::ReadXDataStrings(dimension, kDimensionApp, record) || record.empty())
        return false;
    // The record's first string is the handle of the measured piece. The search starts at the head
    // of the list whichever item is passed, and finds only pieces appended so far.
    const host::ObjectId measured = LiveObjectOfHandle(dimension.Id(), record[0]);
    if (measured.IsNull() || !anyItem.FindItem(measured, &piece))
        return false;
    length = PieceLengthOf(measured);
    return true;
}

// For a block reference at (30,5) and base (10,0) the placement is a translation by (20,5). Other
// entities start from identity, since nothing has been applied to their preview yet.
void DescribeLumpItem(LumpMoveItem& item, const host::Point3d& base)
{
    (void)RootComn_GetBlockRootKind(item.objectId, item.routeKind);
    item.partClass = GetPartClassByName(item.objectId);
    item.placement = host::Matrix3d::Identity();
    if (auto reference = host::OpenForRead<host::BlockReference>(item.objectId))
        item.placement = host::Matrix3d::Translation(reference->Position() - base);
}

bool MakeLumpPreview(LumpMoveItem& item)
{
    {
        auto object = host::OpenForRead<host::Entity>(item.objectId);
        if (!object)
            return false;
        // The clone is released from the unique_ptr only once the cast has succeeded, so an object
        // that is no entity is freed here.
        std::unique_ptr<host::DbObject> clone = object->Clone();
        auto* entity = host::Cast<host::Entity>(clone.get());
        if (entity == nullptr)
            return false;
        (void)clone.release();
        item.preview = entity;
    }
    // Hidden only after the clone exists, which keeps the clone visible and leaves the object on
    // screen when cloning fails.
    ShowEntity(item.objectId, false);
    return true;
}

void MoveLumpTo(LumpMoveItem* first, const host::Point3d& cursor, bool commit)
{
    const LumpMoveRun& run = CurrentLumpMove();
    const host::Point3d& point = cursor;
    for (LumpMoveItem* item = first; item != nullptr; item = item->next) {
        // Skipped for display only; the commit loops below still handle an item without a preview.
        if (item->preview == nullptr)
            continue;
        // Worked out afresh from the placement, so steps do not add up: with placement (20,5) and
        // the cursor at (50,0) the part stands at (70,5), whatever came before.
        if (auto* reference = host::Cast<host::BlockReference>(item->preview)) {
            (void)reference->SetPosition(item->placement * point);
            continue;
        }
        // Other entities have no single position to set, so the last translation is taken back
        // before the new one is applied. The placement must be stored each time, or the next call
        // would undo the wrong distance.
        if (const auto back = item->placement.Inverse())
            (void)item->preview->TransformBy(*back);
        item->placement = host::Matrix3d::Translation(point - run.basePoint);
        (void)item->preview->TransformBy(item->placement);
    }
    if (!commit)
        return;
    // Route pieces of the set are re-fitted to their end parts first.
    const double moveAngle = WholeDegreesFromTo(run.basePoint, point);
    // A piece that the following has dealt with is marked done and passed over by the general
    // commit below; one it left undone is moved there like any other item.
    for (LumpMoveItem* item = first; item != nullptr; item = item->next) {
        const int kind = item->routeKind;
        if (item->partClass != kClassRoutePiece || item->done)
            continue;
        if (kind == 1 || kind == 2 || kind == 4)
            FollowStraightPiece(first, *item, kind, moveAngle);
        else if (kind == 3)
            FollowWiringPiece(first, *item);
    }
    const host::Vector3d offset = point - run.basePoint;
    for (LumpMoveItem* item = first; item != nullptr; item = item->next) {
        if (!item->done)
            CommitLumpItem(*item, offset);
    }
    FollowLinkedDimensions(first, point);
}

// Needs the lengths of the pieces after their commit, so it runs last. The preview, already at the
// new place, supplies the point for the end that has to move.
void FollowLinkedDimensions(LumpMoveItem* first, const host::Point3d& point)
{
    const host::Point3d base = CurrentLumpMove().basePoint;
    const double move = WholeDegreesFromTo(base, point);
    for (LumpMoveItem* item = first; item != nullptr; item = item->next) {
        if (!item->isDimension || !item->linked || item->linkedItem == nullptr)
            continue;
        // The result comes first because, after a stretch in place, objectId names the duplicate
        // left at the old place.
        const double newLength = PieceLengthOf(item->linkedItem->resultId.IsNull()
                                                   ? item->linkedItem->objectId
                                                   : item->linkedItem->resultId);
        const auto* preview =
            item->preview != nullptr ? host::Cast<host::LinearDimension>(item->preview) : nullptr;
        {
            auto dimension = host::OpenForWrite<host::LinearDimension>(item->objectId);
            if (!dimension)
                continue;
            const double direction =
                WholeDegreesFromTo(dimension->XLine1Point(), dimension->XLine2Point());
            const bool agreeing = std::fabs(direction - move) < 1;
            // Direction 0 and move 180 differ by 180, so they count as opposite; whole degrees
            // make a margin under 1 an exact match.
            const bool opposite =
                std::fabs(std::fabs(std::fabs(direction) - std::fabs(move)) - 180) < 1;
            const double oldLength = item->linkedLength;
            // A dimension from x=0 to x=100 with a drag of +20 shows the cases. If the piece grows
            // to 120, the second point goes to 120; if it shrinks to 80, the first goes to 20.
            // Against the direction the ends swap roles. Equal length, a sideways move or no
            // preview shifts the whole dimension.
            if (preview != nullptr && newLength > oldLength && agreeing)
                (void)dimension->SetXLine2Point(preview->XLine2Point());
            else if (preview != nullptr && newLength > oldLength && opposite)
                (void)dimension->SetXLine1Point(preview->XLine1Point());
            else if (preview != nullptr && newLength < oldLength && agreeing)
                (void)dimension->SetXLine1Point(preview->XLine1Point());
            else if (preview != nullptr && newLength < oldLength && opposite)
                (void)dimension->SetXLine2Point(preview->XLine2Point());
            else
                (void)dimension->TransformBy(host::Matrix3d::Translation(point - base));
        }
        ShowEntity(item->objectId, true);
        item->resultId = item->objectId;
        item->done = true;
    }
}

void LumpMoveStart(dragdata* data)
{
    if (data->drag != nullptr)
        data->drag->SetBasePoint(CurrentLumpMove().basePoint);
}

// The drag's point; with Shift held the cursor itself, held to an axis of the base point (the
// read-out's angle and distance steps would turn it off the axis).
host::Point3d LumpMovePointOf(const dragdata& data)
{
    host::Point3d snapped;
    // A negative state is taken as the key being down. Update and accept both ask here, so the
    // committed point follows the same rule as the preview.
    if (host::KeyState(host::kVirtualKeyShift) < 0 &&
        SnapOrthoToBase(CurrentLumpMove().basePoint, data.samplePoint, snapped))
        return snapped;
    return data.point;
}

void LumpMoveUpdate(dragdata* data)
{
    MoveLumpTo(static_cast<LumpMoveItem*>(data->userData), LumpMovePointOf(*data), false);
}

int LumpMoveAccept(dragdata* data)
{
    // The previews are placed again before the commit reads them, so the result does not depend on
    // the last update.
    MoveLumpTo(static_cast<LumpMoveItem*>(data->userData), LumpMovePointOf(*data), true);
    return 0;
}

int LumpMoveCancel(dragdata*)
{
    return 0;  // the end of the command shows every hidden object again
}

// The drag holds the first item as its user data; new items are appended behind it, so later
// updates reach them without any change to the drag.
int LumpMoveOption(dragdata* data)
{
    if (!host::EqualCaseless(data->optionKeyword, L"WM"))
        return 1;
    auto set = host::SelectionSet::Select(L"");
    if (!set)
        return 1;
    LumpMoveRun& run = CurrentLumpMove();
    for (host::ObjectId id : set->Ids()) {
        // A second entry for the same object would move it twice on commit.
        if (run.list.First() != nullptr && run.list.First()->FindItem(id))
            continue;  // already moving with the set
        if (KxceComn_CheckEntityLayerLock(id, false) != 0)
            continue;
        if (!IsBlockFreeOfLockedLayers(id)) {
            host::Print(kLumpLockedLayerWarning);
            continue;
        }
        LumpMoveItem& item = run.list.Append(id);
        DescribeLumpItem(item, run.basePoint);
        // The read handle lives only in this if statement and is gone before MakeLumpPreview hides
        // the object.
        if (auto entity = host::OpenForRead<host::Entity>(id); entity && IsLinearDimension(*entity)) {
            item.isDimension = true;
            LumpMoveItem* piece = nullptr;
            double length = 0;
            if (FindLinkedPieceOfDimension(*entity, item, piece, length)) {
                item.linked = true;
                item.linkedItem = piece;
                // Kept now because the commit compares it with the new length to tell growing from
                // shrinking.
                item.linkedLength = length;
            }
        }
        // Without a preview the item stays in the list and is still moved on commit.
        if (MakeLumpPreview(item))
            AppendPreviewToRunningDrag(item);
        (void)KxceComn_Redraw(id, 2);
    }
    return 1;
}

}  // namespace tarvo::equipment
