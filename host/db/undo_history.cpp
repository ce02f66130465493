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

void Restore(DatabaseImpl& db, UndoStep& step)
{
    const Database& owner = *db.owner;
    for (auto it = step.entries.rbegin(); it != step.entries.rend(); ++it) {
        std::unique_ptr<DbObject>& slot = db.slots[it->slot];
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
            continue;
        }
        if (it->before == nullptr) {
            LeaveCounts(db, *slot);
            ObjectAccess::SetErasedDirect(*slot, true);
            JoinCounts(db, *slot);
            db.ForEachReactor([&](DatabaseReactor& r) { r.OnObjectErased(owner, *slot, true); });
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
        slot = std::move(it->before);
        JoinCounts(db, *slot);
        if (wasErasedNow != it->wasErased)
            db.ForEachReactor(
                [&](DatabaseReactor& r) { r.OnObjectErased(owner, *slot, it->wasErased); });
        db.ForEachReactor([&](DatabaseReactor& r) { r.OnObjectModified(owner, *slot); });
    }
    db.NoteModified();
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
    Restore(db, log.steps.back());
    log.restoring = false;
    reachedMark = reachedMark || log.steps.back().marked;
    log.steps.pop_back();
    return true;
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
    db.undoLog->steps.back().entries.push_back(std::move(entry));
}

void RecordUndoAdd(DatabaseImpl& db, std::uint32_t slot)
{
    if (!Recording(db))
        return;
    UndoEntry entry;
    entry.slot = slot;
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
    return undone;
}

Status UndoBackToMark(Database& db)
{
    detail::DatabaseImpl& impl = db.Internals();
    detail::UndoLog& log = detail::Log(impl);
    log.groupDepth = 0;
    for (;;) {
        bool reachedMark = false;
        const bool undone = detail::UndoLast(impl, true, reachedMark);
        if (reachedMark)
            return Status::Ok;
        if (!undone)
            return log.steps.empty() ? Status::KeyNotFound : Status::AlreadyOpen;
    }
}

}  // namespace host
