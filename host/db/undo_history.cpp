// The undo history: saving object states as a step changes them, and putting them back.
#include "host/db/undo_history.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/detail/undo_log.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <utility>

namespace host {

namespace detail {

void ObjectAccess::MoveAttributes(BlockReference& from, BlockReference& to)
{
    to.m_attributes = std::move(from.m_attributes);
}

namespace {

UndoLog& Log(DatabaseImpl& db)
{
    if (db.undoLog == nullptr)
        db.undoLog = std::make_unique<UndoLog>();
    return *db.undoLog;
}

bool Recording(const DatabaseImpl& db)
{
    return db.undoLog != nullptr && !db.undoLog->restoring && !db.undoLog->steps.empty();
}

// Objects whose copies leave out the objects they list: putting such a copy back would lose
// entries added meanwhile, so their changes are not kept.
bool OwnsList(const DbObject& object)
{
    const auto& typed = static_cast<const TypedObject&>(object);
    return Cast<BlockRecord>(&typed) != nullptr || Cast<SymbolTable>(&typed) != nullptr ||
           Cast<Dictionary>(&typed) != nullptr || Cast<Group>(&typed) != nullptr;
}

// Whether an object that undo would change is open. An entry of a list owner (a space whose
// entities were appended to) keeps only its erased state: when that is unchanged undo does not
// touch the object, so holding it open does not matter.
bool AnyOpen(const DatabaseImpl& db, const UndoStep& step)
{
    for (const UndoEntry& e : step.entries) {
        const DbObject* live = db.slots[e.slot].get();
        if (e.erasedStateOnly && live->IsErased() == e.wasErased && !e.groupMembers)
            continue;
        if (ObjectAccess::OpenCount(*live) != 0 || ObjectAccess::HandedOver(*live))
            return true;
    }
    return false;
}

// The drawing's counts kept by an object's state (its reference to a block, a table record's
// name): the object leaves them before undo puts another state in its slot and joins them after.
void LeaveCounts(DatabaseImpl& db, const DbObject& object)
{
    CountBlockReference(db, &object, -1);
    ObjectAccess::LeaveTableNames(object);
}

void JoinCounts(DatabaseImpl& db, const DbObject& object)
{
    ObjectAccess::JoinTableNames(object);
    CountBlockReference(db, &object, +1);
}

// Puts back the states step keeps and answers the step that puts back what was there before:
// its entries hold the states restore replaced, so that restoring it redoes (or undoes) again.
UndoStep Restore(DatabaseImpl& db, UndoStep& step)
{
    const Database& owner = *db.owner;
    UndoStep inverse;
    inverse.marked = step.marked;
    for (auto it = step.entries.rbegin(); it != step.entries.rend(); ++it) {
        std::unique_ptr<DbObject>& slot = db.slots[it->slot];
        UndoEntry back;
        back.slot = it->slot;
        back.wasErased = slot->IsErased();
        if (it->erasedStateOnly || it->before == nullptr) {
            // An object the step added only changes its erased state: putting it back needs no
            // copy of it.
            back.erasedStateOnly = true;
            if (it->groupMembers)
                if (auto* group = Cast<Group>(static_cast<TypedObject*>(slot.get())))
                    back.groupMembers = group->StoredEntityIds();
        }
        if (it->erasedStateOnly) {
            if (it->groupMembers)
                if (auto* group = Cast<Group>(static_cast<TypedObject*>(slot.get())))
                    if (group->StoredEntityIds() != *it->groupMembers)
                        ObjectAccess::RestoreGroupMembers(*group, *it->groupMembers);
            if (slot->IsErased() != it->wasErased &&
                ObjectAccess::PrepareErasedState(*slot, it->wasErased) == Status::Ok) {
                CountBlockReference(db, slot.get(), -1);
                ObjectAccess::SetErasedDirect(*slot, it->wasErased);
                CountBlockReference(db, slot.get(), +1);
                db.ForEachReactor(
                    [&](DatabaseReactor& r) { r.OnObjectErased(owner, *slot, it->wasErased); });
            }
            inverse.entries.push_back(std::move(back));
            continue;
        }
        if (it->before == nullptr) {
            LeaveCounts(db, *slot);
            ObjectAccess::SetErasedDirect(*slot, true);
            JoinCounts(db, *slot);
            db.ForEachReactor([&](DatabaseReactor& r) { r.OnObjectErased(owner, *slot, true); });
            inverse.entries.push_back(std::move(back));
            continue;
        }
        const bool wasErasedNow = slot->IsErased();
        DbObject& earlier = *it->before;
        LeaveCounts(db, *slot);
        ObjectAccess::TakePlace(*slot, earlier, it->wasErased);
        auto* liveRef = Cast<BlockReference>(static_cast<TypedObject*>(slot.get()));
        auto* earlierRef = Cast<BlockReference>(static_cast<TypedObject*>(&earlier));
        if (liveRef != nullptr && earlierRef != nullptr)
            ObjectAccess::MoveAttributes(*liveRef, *earlierRef);
        back.before = std::exchange(slot, std::move(it->before));
        JoinCounts(db, *slot);
        if (wasErasedNow != it->wasErased)
            db.ForEachReactor(
                [&](DatabaseReactor& r) { r.OnObjectErased(owner, *slot, it->wasErased); });
        db.ForEachReactor([&](DatabaseReactor& r) { r.OnObjectModified(owner, *slot); });
        inverse.entries.push_back(std::move(back));
    }
    db.NoteModified();
    return inverse;
}

// Undoes the last step that changed something, dropping empty steps before it; reachedMark
// tells that a mark was passed. With stopAtMark, passing a mark on an empty step ends there.
// False when nothing was undone: no step left, a mark reached first, or an object of the step
// is open.
bool UndoLast(DatabaseImpl& db, bool stopAtMark, bool& reachedMark)
{
    UndoLog& log = Log(db);
    while (!log.steps.empty() && log.steps.back().entries.empty()) {
        const bool marked = log.steps.back().marked;
        log.steps.pop_back();
        if (marked) {
            reachedMark = true;
            if (stopAtMark)
                return false;
        }
    }
    if (log.steps.empty() || AnyOpen(db, log.steps.back()))
        return false;
    log.restoring = true;
    UndoStep redo = Restore(db, log.steps.back());
    log.restoring = false;
    reachedMark = reachedMark || log.steps.back().marked;
    log.steps.pop_back();
    log.redoSteps.push_back(std::move(redo));
    return true;
}

// Redoes the last step undo took back, which becomes the last undo step again. False when none
// is left or an object of it is open.
bool RedoLast(DatabaseImpl& db)
{
    UndoLog& log = Log(db);
    if (log.redoSteps.empty() || AnyOpen(db, log.redoSteps.back()))
        return false;
    log.restoring = true;
    UndoStep undo = Restore(db, log.redoSteps.back());
    log.restoring = false;
    log.redoSteps.pop_back();
    log.steps.push_back(std::move(undo));
    return true;
}

// A change made anew: what undo took back can no longer be put back on top of it.
void DropRedo(UndoLog& log)
{
    log.redoSteps.clear();
    log.redoBatches.clear();
}

// Notes that an undo command took back count steps, which one REDO puts back together.
void NoteUndoBatch(UndoLog& log, std::size_t count)
{
    if (count > 0)
        log.redoBatches.push_back(count);
}

}  // namespace

void RecordUndoChange(DatabaseImpl& db, const DbObject& object)
{
    if (!Recording(db))
        return;
    UndoEntry entry;
    entry.slot = object.Id().Slot();
    entry.wasErased = object.IsErased();
    if (OwnsList(object)) {
        entry.erasedStateOnly = true;
        if (const auto* group = Cast<Group>(&static_cast<const TypedObject&>(object)))
            entry.groupMembers = group->StoredEntityIds();
    } else
        entry.before = object.Clone();
    DropRedo(*db.undoLog);
    db.undoLog->steps.back().entries.push_back(std::move(entry));
}

void RecordUndoAdd(DatabaseImpl& db, std::uint32_t slot)
{
    if (!Recording(db))
        return;
    UndoEntry entry;
    entry.slot = slot;
    DropRedo(*db.undoLog);
    db.undoLog->steps.back().entries.push_back(std::move(entry));
}

}  // namespace detail

void BeginUndoStep(Database& db)
{
    detail::UndoLog& log = detail::Log(db.Internals());
    if (log.groupDepth > 0)
        return;
    if (!log.steps.empty() && log.steps.back().entries.empty() && !log.steps.back().marked)
        return;
    log.steps.emplace_back();
}

void BeginUndoGroup(Database& db)
{
    detail::UndoLog& log = detail::Log(db.Internals());
    if (log.groupDepth == 0)
        BeginUndoStep(db);
    ++log.groupDepth;
}

Status EndUndoGroup(Database& db)
{
    detail::UndoLog& log = detail::Log(db.Internals());
    if (log.groupDepth == 0)
        return Status::NotApplicable;
    --log.groupDepth;
    return Status::Ok;
}

int UndoGroupDepth(const Database& db)
{
    const auto& log = db.Internals().undoLog;
    return log != nullptr ? log->groupDepth : 0;
}

void SetUndoMark(Database& db)
{
    detail::UndoLog& log = detail::Log(db.Internals());
    log.groupDepth = 0;
    BeginUndoStep(db);
    log.steps.back().marked = true;
}

std::size_t UndoStepCount(const Database& db)
{
    const auto& log = db.Internals().undoLog;
    std::size_t count = 0;
    if (log != nullptr)
        for (const detail::UndoStep& step : log->steps)
            count += step.entries.empty() ? 0 : 1;
    return count;
}

std::size_t UndoSteps(Database& db, std::size_t count)
{
    detail::DatabaseImpl& impl = db.Internals();
    detail::Log(impl).groupDepth = 0;
    std::size_t undone = 0;
    while (undone < count) {
        bool reachedMark = false;
        if (!detail::UndoLast(impl, false, reachedMark))
            break;
        ++undone;
    }
    detail::NoteUndoBatch(detail::Log(impl), undone);
    return undone;
}

Status UndoBackToMark(Database& db)
{
    detail::DatabaseImpl& impl = db.Internals();
    detail::UndoLog& log = detail::Log(impl);
    log.groupDepth = 0;
    std::size_t undone = 0;
    for (;;) {
        bool reachedMark = false;
        const bool stepUndone = detail::UndoLast(impl, true, reachedMark);
        undone += stepUndone ? 1 : 0;
        if (reachedMark || !stepUndone) {
            detail::NoteUndoBatch(log, undone);
            if (reachedMark)
                return Status::Ok;
            return log.steps.empty() ? Status::KeyNotFound : Status::AlreadyOpen;
        }
    }
}

std::size_t RedoStepCount(const Database& db)
{
    const auto& log = db.Internals().undoLog;
    return log != nullptr ? log->redoSteps.size() : 0;
}

std::size_t RedoSteps(Database& db, std::size_t count)
{
    detail::DatabaseImpl& impl = db.Internals();
    detail::UndoLog& log = detail::Log(impl);
    log.groupDepth = 0;
    std::size_t redone = 0;
    while (redone < count && detail::RedoLast(impl))
        ++redone;
    // The batches of the undo commands give up the steps redone, last batch first.
    for (std::size_t left = redone; left > 0 && !log.redoBatches.empty();) {
        std::size_t& last = log.redoBatches.back();
        const std::size_t taken = std::min(last, left);
        last -= taken;
        left -= taken;
        if (last == 0)
            log.redoBatches.pop_back();
    }
    return redone;
}

std::size_t RedoLastUndo(Database& db)
{
    const auto& log = db.Internals().undoLog;
    if (log == nullptr || log->redoBatches.empty())
        return 0;
    return RedoSteps(db, log->redoBatches.back());
}

}  // namespace host
