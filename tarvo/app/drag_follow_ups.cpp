// The scale-step re-join and valve placement follow-ups on the shared drag.
#include "tarvo/app/drag_follow_ups.h"

#include "hostutil/command_state_core.h"
#include "hostutil/drag/drag.h"
#include "tarvo/app/scale_step_queue.h"
#include "tarvo/equipment/kiki_dialog.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"

#include <algorithm>

namespace {

void ClearDragNotifications(dragdata* = nullptr)
{
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
}

// The next record's pieces go before its re-join; the undo group of the change brings them back,
// so their erasure is not recorded again.
void ErasePiecesWithoutUndo(const host::ObjectIdList& pieces)
{
    for (const host::ObjectId id : pieces) {
        auto piece = host::OpenForWrite<host::Entity>(id);
        if (!piece)
            continue;
        piece->DisableUndoRecording(true);
        (void)piece->Erase();
        piece->DisableUndoRecording(false);
    }
}

CKikiDlg* PlacementPalette()
{
    return dynamic_cast<CKikiDlg*>(CDrag::notifyWnd());
}

}  // namespace

void ScaleStepRejobStart(dragdata*)
{
    const auto& queue = tarvo::ScaleStepQueue();
    if (!queue.empty()) {
        for (const host::ObjectId id : queue.front().restoreList) {
            auto object = host::OpenForWrite<host::DbObject>(id, true);
            if (object)
                (void)object->Erase(false);
        }
    }
    ClearDragNotifications();
}

void ScaleStepRejobEnded()
{
    hostutil::EndCommandWatch();
    auto& queue = tarvo::ScaleStepQueue();
    if (queue.empty())
        return;
    StConnect& first = queue.front();
    {
        auto part = host::OpenForWrite<host::BlockReference>(first.part);
        if (!first.connectedPieces.empty())
            first.connectedPieces.pop_back();
        if (!first.connectedPieces.empty()) {
            if (part)
                (void)part->SetVisible(false);
            return;
        }
        const bool namedAgain =
            std::any_of(queue.begin() + 1, queue.end(),
                        [&](const StConnect& other) { return other.part == first.part; });
        if (part) {
            (void)part->SetPosition(first.targetPosition);
            (void)part->SetVisible(!namedAgain);
        }
    }
    queue.erase(queue.begin());
    if (!queue.empty())
        ErasePiecesWithoutUndo(queue.front().connectedPieces);
}

void ValvePlacementStart(dragdata*)
{
    host::Window* window = CDrag::notifyWnd();
    auto* record = static_cast<ValvePlacementRecord*>(CDrag::notify());
    const auto& points = CDrag::GetAutoPoints();
    const auto& ids = CDrag::GetAutoObjIDs();
    if (record != nullptr && !ids.empty() && !points.empty()) {
        record->pipe = ids.front();
        record->pipes.push_back(ids.front());
        record->points.push_back(points.front());
        if (window != nullptr && !window->Handle().IsNull())
            (void)host::Send(window->Handle(), kKikiPlaceOnPipe, 0,
                             reinterpret_cast<host::LParam>(record));
    }
    CDrag::notifyFunc(nullptr, &ValvePlacementOK, &ClearDragNotifications, nullptr);
}

void ValvePlacementOK(dragdata*)
{
    CKikiDlg* palette = PlacementPalette();
    if (palette != nullptr && palette->IsContinuing())
        return;
    if (palette != nullptr)
        palette->IndexList().clear();
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        host::SendOptions options;
        options.echo = false;
        (void)doc->SendString(L"\x1b", options);
    }
    ClearDragNotifications();
}
