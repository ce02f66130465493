// The drag and command-watch follow-ups of the scale-step re-joins.
#include "tarvo/app/scale_step_watch.h"

#include "hostutil/command_state.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "tarvo/app/scale_change.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/database.h"
#include "host/db/undo_history.h"
#include "host/ui/status_progress.h"

namespace tarvo {

// Follows KX_REJOB1 while a rescaled part's routes are re-joined, all through the shared
// scale-step queue. BeginScaleStepWatch registers the end and cancel handlers; a normal end takes
// one piece off the front record, and the last piece also settles the part and erases the next
// record's pieces. Objects leave the drawing through EraseForScaleStep without undo recording, so
// the handlers here have to bring them back themselves. This helper opens erased objects too, and
// turns recording on again even when nothing needed un-erasing.
void UneraseForScaleStep(host::ObjectId id)
{
    if (auto object = host::OpenForWrite<host::DbObject>(id, true)) {
        if (object->IsErased())
            (void)object->Erase(false);
        object->DisableUndoRecording(false);
    }
}

void EraseForScaleStep(host::ObjectId id)
{
    if (auto object = host::OpenForWrite<host::DbObject>(id)) {
        // Recording goes off before the erase, otherwise the erase itself would be recorded.
        object->DisableUndoRecording(true);
        (void)object->Erase();
    }
}

bool& ScaleStepChainOpen()
{
    static bool open = false;
    return open;
}

void ScaleStepRejobStart(dragdata* /*data*/)
{
    auto& queue = ScaleStepQueue();
    if (!queue.empty())
        for (const host::ObjectId id : queue.front().restoreList)
            UneraseForScaleStep(id);
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
}

void ScaleStepRejobEnded()
{
    ApiComn_CommandStateEnd();
    auto& queue = ScaleStepQueue();
    if (queue.empty())
        return;
    StConnect& first = queue.front();
    auto part = host::OpenForWrite<host::BlockReference>(first.part);
    if (!first.pieces.empty())
        first.pieces.pop_back();
    // With two pieces, the first normal end leaves one and hides the part; the second empties the
    // list and falls through to place the part.
    if (!first.pieces.empty()) {
        if (part)
            (void)part->SetVisible(false);
        return;
    }
    // A part with two connection points has two records. When the first is done the second still
    // names the part, so it moves to its target but stays invisible until its last record is
    // finished.
    bool namedAgain = false;
    for (std::size_t i = 1; i < queue.size(); ++i)
        namedAgain = namedAgain || queue[i].part == first.part;
    if (part) {
        (void)part->SetPosition(first.target);
        (void)part->SetVisible(!namedAgain);
    }
    part = {};
    // The reference to the first record dies with this erase, so everything that reads it comes
    // before.
    queue.erase(queue.begin());
    if (!queue.empty())
        for (const host::ObjectId piece : queue.front().pieces)
            EraseForScaleStep(piece);
}

void ScaleStepRejobCancelled()
{
    ApiComn_CommandStateEnd();
    auto& queue = ScaleStepQueue();
    // Only the first record's pieces (and its restore list) have been erased so far; the others'
    // are still in place, and bringing back an object that is not erased changes nothing.
    for (const StConnect& record : queue) {
        for (const host::ObjectId id : record.pieces)
            UneraseForScaleStep(id);
        for (const host::ObjectId id : record.restoreList)
            UneraseForScaleStep(id);
    }
    for (const StConnect& record : queue) {
        if (auto part = host::OpenForWrite<host::BlockReference>(record.part)) {
            (void)part->SetPosition(record.target);
            (void)part->SetVisible(true);
        }
    }
    queue.clear();
    (void)host::StatusProgress().Restore();
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
    // The flag guards the undo group: it is cleared as the group is ended, so a second cancel does
    // not end another one.
    if (ScaleStepChainOpen()) {
        ScaleStepChainOpen() = false;
        // Straight to the history: a command cannot run from inside the watched one's end.
        if (host::Database* db = host::WorkingDatabase())
            (void)host::EndUndoGroup(*db);
    }
}

void BeginScaleStepWatch()
{
    ApiComn_CommandStateBegin(L"KX_REJOB1", &ScaleStepRejobEnded, &ScaleStepRejobCancelled,
                              &ScaleStepRejobCancelled, nullptr, nullptr);
}

}  // namespace tarvo
