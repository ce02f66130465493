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

// While an undo command's follow-up runs, changes are kept even when everything was undone: the
// next redo takes them back.
bool Recording(const DatabaseImpl& db)
{
    const UndoLog* log = db.undoLog.get();
    return log != nullptr && !log->restoring && (!log->steps.empty() || log->followingUp);
}

// A change made anew: what undo took back can no longer be put back on top of it.
void DropRedo(UndoLog& log)
{
    log.redoSteps.clear();
    log.redoBatches.clear();
}

// The step a change is kept in: while an undo command's follow-up runs, the follow-up step (begun
// by its first change), which leaves what can be redone; else the last step, and what undo took
// back can no longer be redone.
UndoStep& StepForChange(UndoLog& log)
{
    if (!log.followingUp) {
        DropRedo(log);
        return log.steps.back();
    }
    if (log.steps.empty() || !log.steps.back().followUp) {
        log.steps.emplace_back();
        log.steps.back().followUp = true;
    }
    return log.steps.back();
}

// Objects whose copies leave out the objects they list: putting such a copy back would lose
// entries added meanwhile, so their changes are not kept.
bool OwnsList(const DbObject& object)
{
    const auto& typed = static_cast<const TypedObject&>(object);
    return Cast<BlockRecord>(&typed) != nullptr || Cast<SymbolTable>(&typed) != nullptr ||
           Cast<Dictionary>(&typed) != nullptr || Cast<Group>(&typed) != nullptr;
}

// Objects whose states between a step's first and last change of them matter to no other
// object's undo: table records (their names) and list owners go back through every state they had,
// as another record may only take its name back once they gave it up.
bool KeepsFirstStateOnly(const DbObject& object)
{
    const auto& typed = static_cast<const TypedObject&>(object);
    return !OwnsList(object) && Cast<SymbolRecord>(&typed) == nullptr;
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

// What undo puts back of a list owner besides its erased state (a group's members, a
// dictionary's entries, a block's name), as object holds it now.
void KeepLists(const DbObject& object, UndoEntry& entry)
{
    const auto& typed = static_cast<const TypedObject&>(object);
    UndoListState lists;
    if (const auto* group = Cast<Group>(&typed))
        lists.groupMembers = group->StoredEntityIds();
    else if (const auto* dictionary = Cast<Dictionary>(&typed))
        lists.dictionaryEntries = ObjectAccess::StoredEntries(*dictionary);
    else if (const auto* record = Cast<SymbolRecord>(&typed))
        lists.recordName = record->Name();
    else
        return;
    entry.lists = std::make_unique<UndoListState>(std::move(lists));
}

void PutBackLists(DbObject& object, const UndoEntry& entry)
{
    if (entry.lists == nullptr)
        return;
    const UndoListState& kept = *entry.lists;
    auto& typed = static_cast<TypedObject&>(object);
    if (auto* record = Cast<SymbolRecord>(&typed);
        record != nullptr && kept.recordName && record->Name() != *kept.recordName)
        ObjectAccess::PutBackRecordName(*record, *kept.recordName);
    if (auto* group = Cast<Group>(&typed); group != nullptr && kept.groupMembers &&
                                          group->StoredEntityIds() != *kept.groupMembers)
        ObjectAccess::RestoreGroupMembers(*group, *kept.groupMembers);
    if (auto* dictionary = Cast<Dictionary>(&typed); dictionary != nullptr && kept.dictionaryEntries)
        ObjectAccess::RestoreEntries(*dictionary, *kept.dictionaryEntries);
}

// Whether undo would change more of a list owner than nothing: its erased state, or what the
// entry keeps of it (members, entries, name) differs from what it holds now.
bool Changes(const DbObject& live, const UndoEntry& e)
{
    if (live.IsErased() != e.wasErased)
        return true;
    if (e.lists == nullptr)
        return false;
    UndoEntry now;
    KeepLists(live, now);
    const UndoListState none;
    const UndoListState& held = now.lists != nullptr ? *now.lists : none;
    const UndoListState& kept = *e.lists;
    return (kept.groupMembers && held.groupMembers != kept.groupMembers) ||
           (kept.dictionaryEntries && held.dictionaryEntries != kept.dictionaryEntries) ||
           (kept.recordName && held.recordName != kept.recordName);
}

// Whether an object that undo would change is open. An entry of a list owner (a space whose
// entities were appended to) keeps only its erased state and lists: when those are unchanged
// undo does not touch the object, so holding it open does not matter.
bool AnyOpen(const DatabaseImpl& db, const UndoStep& step)
{
    for (const UndoEntry& e : step.entries) {
        const DbObject* live = db.slots[e.slot].get();
        if (e.erasedStateOnly && !Changes(*live, e))
            continue;
        if (ObjectAccess::OpenCount(*live) != 0 || ObjectAccess::HandedOver(*live))
            return true;
    }
    return false;
}

// Puts back the header variables step keeps, last set first, into inverse as they are now.
void RestoreHeaderVars(DatabaseImpl& db, UndoStep& step, UndoStep& inverse)
{
    const Database& owner = *db.owner;
    for (auto it = step.headerVars.rbegin(); it != step.headerVars.rend(); ++it) {
        const auto found = db.headerVars.find(it->name);
        HeaderVarEntry back{it->name, std::nullopt};
        if (found != db.headerVars.end())
            back.before = found->second;
        db.ForEachReactor([&](DatabaseReactor& r) { r.OnHeaderVarWillChange(owner, it->name); });
        if (it->before)
            db.headerVars.insert_or_assign(it->name, *it->before);
        else if (found != db.headerVars.end())
            db.headerVars.erase(found);
        db.ForEachReactor([&](DatabaseReactor& r) { r.OnHeaderVarChanged(owner, it->name); });
        inverse.headerVars.push_back(std::move(back));
    }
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
            if (it->KeepsList())
                KeepLists(*slot, back);
        }
        if (it->erasedStateOnly) {
            PutBackLists(*slot, *it);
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
    RestoreHeaderVars(db, step, inverse);
    db.NoteModified();
    for (const UndoEntry& entry : inverse.entries)
        db.StampChange(*db.slots[entry.slot]);
    return inverse;
}

// Whether a step of the user's (one that changed something, no follow-up) is left to undo.
bool HasUserStep(const UndoLog& log)
{
    return std::any_of(log.steps.begin(), log.steps.end(),
                       [](const UndoStep& step) { return !step.followUp && !step.Empty(); });
}

// Takes back the follow-up step at the end of the history and drops it: it is not redone. False,
// with the step left, when an object of it is open.
bool TakeBackFollowUp(DatabaseImpl& db)
{
    UndoLog& log = Log(db);
    if (AnyOpen(db, log.steps.back()))
        return false;
    log.restoring = true;
    (void)Restore(db, log.steps.back());
    log.restoring = false;
    log.steps.pop_back();
    return true;
}

// Undoes the last step that changed something, dropping empty steps before it; reachedMark
// tells that a mark was passed. With stopAtMark, passing a mark on an empty step ends there.
// False when nothing was undone: no step left, a mark reached first, or an object of the step
// is open.
bool UndoLast(DatabaseImpl& db, bool stopAtMark, bool& reachedMark)
{
    UndoLog& log = Log(db);
    for (;;) {
        while (!log.steps.empty() && log.steps.back().Empty()) {
            const bool marked = log.steps.back().marked;
            log.steps.pop_back();
            if (marked) {
                reachedMark = true;
                if (stopAtMark)
                    return false;
            }
        }
        if (log.steps.empty() || !log.steps.back().followUp)
            break;
        // A follow-up goes back only with a step of the user's below it.
        if (!HasUserStep(log) || !TakeBackFollowUp(db))
            return false;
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
    if (log.redoSteps.empty())
        return false;
    // The redo steps put back the drawing as undo left it: the plug-ins' replies go first (an
    // unmarked empty step, begun by the redo command itself, lies above them).
    while (!log.steps.empty() && !log.steps.back().marked &&
           (log.steps.back().followUp || log.steps.back().Empty())) {
        if (!log.steps.back().followUp)
            log.steps.pop_back();
        else if (!TakeBackFollowUp(db))
            return false;
    }
    if (AnyOpen(db, log.redoSteps.back()))
        return false;
    log.restoring = true;
    UndoStep undo = Restore(db, log.redoSteps.back());
    log.restoring = false;
    log.redoSteps.pop_back();
    log.steps.push_back(std::move(undo));
    return true;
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
    UndoStep& step = StepForChange(*db.undoLog);
    if (KeepsFirstStateOnly(object) && !step.keptSlots.insert(object.Id().Slot()).second)
        return;  // the step's first state of the object is the one undo goes back to
    UndoEntry entry;
    entry.slot = object.Id().Slot();
    entry.wasErased = object.IsErased();
    if (OwnsList(object)) {
        entry.erasedStateOnly = true;
        KeepLists(object, entry);
    } else
        entry.before = object.Clone();
    step.entries.push_back(std::move(entry));
}

void RecordUndoAdd(DatabaseImpl& db, std::uint32_t slot)
{
    if (!Recording(db))
        return;
    UndoEntry entry;
    entry.slot = slot;
    UndoStep& step = StepForChange(*db.undoLog);
    step.keptSlots.insert(slot);
    step.entries.push_back(std::move(entry));
}

void RecordUndoHeaderVar(DatabaseImpl& db, std::wstring_view name)
{
    if (!Recording(db) || !db.undoRecording)
        return;
    UndoStep& step = StepForChange(*db.undoLog);
    for (const HeaderVarEntry& kept : step.headerVars)
        if (kept.name == name)
            return;  // the step's first value is the one undo goes back to
    HeaderVarEntry entry{std::wstring(name), std::nullopt};
    if (const auto found = db.headerVars.find(name); found != db.headerVars.end())
        entry.before = found->second;
    step.headerVars.push_back(std::move(entry));
}

}  // namespace detail

void BeginUndoStep(Database& db)
{
    detail::UndoLog& log = detail::Log(db.Internals());
    if (log.groupDepth > 0 || log.followingUp)
        return;
    if (!log.steps.empty() && log.steps.back().Empty() && !log.steps.back().marked)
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
    log.followingUp = false;  // a mark begins the user's own work again
    BeginUndoStep(db);
    log.steps.back().marked = true;
}

void BeginUndoFollowUp(Database& db)
{
    detail::Log(db.Internals()).followingUp = true;
}

void EndUndoFollowUp(Database& db)
{
    if (const auto& log = db.Internals().undoLog)
        log->followingUp = false;
}

void ForgetUndoHistory(Database& db)
{
    detail::UndoLog& log = detail::Log(db.Internals());
    log.steps.clear();
    detail::DropRedo(log);
    log.groupDepth = 0;
    log.followingUp = false;
}

bool IsUndoing(const Database& db)
{
    const auto& log = db.Internals().undoLog;
    return log != nullptr && log->restoring;
}

std::size_t UndoStepCount(const Database& db)
{
    const auto& log = db.Internals().undoLog;
    std::size_t count = 0;
    if (log != nullptr)
        for (const detail::UndoStep& step : log->steps)
            count += step.Empty() || step.followUp ? 0 : 1;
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
