// Block definitions of the working drawing: look-up, adding, erasing, renaming, free names and
// the walk over a definition's entities.
#include "hostutil/blocks.h"
#include "hostutil/blocks_core.h"

#include "host/base/format.h"
#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "hostutil/detail/block_support.h"
#include "hostutil/resources.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace hostutil::detail {

host::Database* WorkingDb()
{
    return host::WorkingDatabase();
}

// The id is written only for Found. The table is closed again on return, so callers are free to
// open it for writing afterwards.
BlockLookup FindBlockId(const host::Database& db, std::wstring_view name, host::ObjectId& id)
{
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    if (!table)
        return BlockLookup::NoTable;
    auto found = table->GetId(name);
    if (!found)
        return BlockLookup::NoBlock;
    id = *found;
    return BlockLookup::Found;
}

bool ReadBlockEntities(host::ObjectId block, host::ObjectIdList& ids)
{
    // On failure the caller's list keeps its contents; on success it is replaced, not extended.
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return false;
    ids = record->EntityIds();
    return true;
}

bool CopyNameToBuffer(std::wstring_view name, wchar_t* buffer)
{
    // The capacity includes the terminator, so the longest name that fits has kBlockNameCapacity -
    // 1 characters. A longer one is refused whole rather than cut, and the buffer stays untouched.
    if (buffer == nullptr || name.size() >= kBlockNameCapacity)
        return false;
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = L'\0';
    return true;
}

}  // namespace hostutil::detail

namespace {

using hostutil::detail::BlockLookup;
using hostutil::detail::FindBlockId;

bool HasBlock(const host::Database& db, std::wstring_view name)
{
    host::ObjectId id;
    return FindBlockId(db, name, id) == BlockLookup::Found;
}

// A reference of exactly the block-reference kind whose block is block, held by space.
bool SpaceHoldsDirectReference(host::ObjectId space, host::ObjectId block)
{
    host::ObjectIdList ids;
    if (!hostutil::detail::ReadBlockEntities(space, ids))
        return false;
    // The class is compared for identity, so references of a class derived from the block
    // reference do not count.
    return std::any_of(ids.begin(), ids.end(), [block](host::ObjectId id) {
        auto entity = host::OpenForRead<host::Entity>(id);
        return entity && &entity->Class() == &host::BlockReference::Type() &&
               entity->ReferencedBlockId() == block;
    });
}

// A reference that still shows its block: one inside an erased definition does not.
bool IsLiveReference(host::ObjectId id)
{
    host::ObjectId owner;
    if (auto reference = host::OpenForRead<host::Entity>(id))
        owner = reference->OwnerId();
    else
        return false;
    // What matters is the state of the owner, not of the reference itself: a reference whose owner
    // is erased, or cannot be opened, counts as dead.
    auto holder = host::OpenForRead<host::DbObject>(owner, true);
    return holder && !holder->IsErased();
}

// The number of the name the host gives a new anonymous block, used up as a new block uses it.
host::Result<std::wstring> NextAnonymousNumber(host::Database& db)
{
    // Opened for writing although only a name is wanted, because taking the name uses it up in the
    // table.
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (!table)
        return table.status();
    auto name = table->TakeAnonymousName(L"*U");
    if (!name)
        return name.error();
    // Drops the two characters of "*U", so "*U12" gives "12".
    return name->substr(2);
}

// Depth first: each block's name is added before those of the blocks inside it. path holds only
// the blocks from the start down to the current one, so a block used in two places is listed
// twice, while one that contains itself is not entered again. An unreadable block sets result to
// 3, but its name stays in the list and the walk goes on with its neighbours.
void AppendNestedNames(host::ObjectId block, std::wstring_view name, host::StringList& names,
                       host::ObjectIdList& path, int& result)
{
    names.emplace_back(name);
    host::ObjectIdList ids;
    if (!hostutil::detail::ReadBlockEntities(block, ids)) {
        result = 3;
        return;
    }
    // A block that holds a reference to itself (directly or further down) would never end.
    path.push_back(block);
    for (host::ObjectId id : ids) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        const host::ObjectId nested = reference->BlockRecordId();
        const std::wstring nestedName = reference->BlockName();
        // The id and name are copied first, because the reference is closed before the walk goes
        // deeper. Otherwise every level of nesting would keep one more object open.
        reference.Close();
        if (nested.IsNull() || std::find(path.begin(), path.end(), nested) != path.end())
            continue;
        AppendNestedNames(nested, nestedName, names, path, result);
    }
    // Leaving the block takes it off the path, so that a later sibling may enter it again.
    path.pop_back();
}

// Finds the named block in the working drawing and hands it to onFound. No drawing or no block
// table answers noDrawing, an unknown name noBlock: each caller keeps its own codes.
template <class OnFound>
int WithNamedBlock(std::wstring_view name, int noDrawing, int noBlock, OnFound onFound)
{
    host::Database* db = hostutil::detail::WorkingDb();
    if (db == nullptr)
        return noDrawing;
    host::ObjectId block;
    // The table is already closed when onFound runs, so the callback can open the block for
    // writing, as renaming does.
    switch (FindBlockId(*db, name, block)) {
        case BlockLookup::NoTable:
            return noDrawing;
        case BlockLookup::NoBlock:
            return noBlock;
        case BlockLookup::Found:
            break;
    }
    return onFound(*db, block);
}

}  // namespace

namespace hostutil {

bool BlockExists(std::wstring_view blockName)
{
    host::Database* db = detail::WorkingDb();
    return db != nullptr && HasBlock(*db, blockName);
}

// Takes the record over whatever the outcome: when there is no table to add it to, it is deleted
// on return.
BlockAdding AddBlockRecord(std::unique_ptr<host::BlockRecord> record)
{
    host::Database* db = detail::WorkingDb();
    if (db == nullptr)
        return BlockAdding::NoBlockTable;
    auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!table)
        return BlockAdding::NoBlockTable;
    auto added = table->Add(std::move(record));
    if (!added) {
        (void)host::ReportFailure(added.error(), 0);
        return BlockAdding::Refused;
    }
    return BlockAdding::Added;
}

BlockErasing EraseBlockIfUnused(std::wstring_view blockName)
{
    // The numbers from the callback and from WithNamedBlock are the values of BlockErasing. 0
    // covers a block that was erased and also one that was kept because it is in use or cannot be
    // opened.
    return static_cast<BlockErasing>(
        WithNamedBlock(blockName, 1, 2, [](host::Database&, host::ObjectId block) {
            auto record = host::OpenForRead<host::BlockRecord>(block);
            if (!record)
                return 0;
            // Any reference left (model or paper space, or inside another definition) keeps the
            // block: erasing it would leave that reference pointing at nothing. The count says
            // at once when there is none; only references it finds are looked at one by one, as
            // one inside an erased definition keeps nothing.
            if (record->HasReferences()) {
                const host::ObjectIdList references = record->BlockReferenceIds(true);
                if (std::any_of(references.begin(), references.end(), IsLiveReference))
                    return 0;
            }
            // The record is held open for reading through the whole check and raised to writing
            // only once nothing speaks for keeping it.
            if (record.UpgradeToWrite() == host::Status::Ok)
                (void)record->Erase();
            return 0;
        }));
}

void EraseBlockIfUnreferenced(host::ObjectId definition)
{
    auto record = host::OpenForWrite<host::BlockRecord>(definition);
    // The count alone decides here. Unlike EraseBlockIfUnused, this does not look at who owns the
    // references, so any reference that is counted keeps the definition.
    if (record && !record->HasReferences())
        (void)record->Erase();
}

BlockUse FindBlockUse(std::wstring_view blockName)
{
    return static_cast<BlockUse>(
        WithNamedBlock(blockName, -1, -2, [](host::Database& db, host::ObjectId block) {
            // Only references placed directly in model or paper space count. A block used solely
            // inside other definitions gives 0, as does a space that cannot be read.
            if (SpaceHoldsDirectReference(db.ModelSpaceId(), block))
                return 1;
            return SpaceHoldsDirectReference(db.PaperSpaceId(), block) ? 1 : 0;
        }));
}

BlockRenaming RenameBlock(std::wstring_view oldName, std::wstring_view newName)
{
    return static_cast<BlockRenaming>(
        WithNamedBlock(oldName, 1, 2, [&](host::Database&, host::ObjectId block) {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            if (!record)
                return 3;
            // A name the record refuses and a record that cannot be opened share the code 3.
            return record->SetName(newName) == host::Status::Ok ? 0 : 3;
        }));
}

namespace {

// Adds 1 to the decimal counter that fills text from start on, the text growing by a digit when
// every digit was 9 (so "0099" becomes "0100" and "99" becomes "100").
void StepDecimalCounter(std::wstring& text, std::size_t start)
{
    // Works from the last digit to the left: a 9 turns into 0 and carries on, any other digit is
    // raised and ends the step. Characters before start are never touched. With start at the end
    // of the text there are no digits yet, so the counter begins as "1".
    for (std::size_t i = text.size(); i > start; --i) {
        wchar_t& digit = text[i - 1];
        if (digit != L'9') {
            ++digit;
            return;
        }
        digit = L'0';
    }
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(start), L'1');
}

}  // namespace

// The first candidate is the prefix, a hyphen and the next anonymous number, such as "DOOR-12". If
// that is taken, a counter is appended until a name is free. firstCandidate is filled even when
// the search then fails, and freeName stays empty unless a free name was found. Each call that
// gets as far as the number uses one up.
BlockNameSearch SearchFreeBlockName(std::wstring_view prefix, int width)
{
    BlockNameSearch search;
    host::Database* db = detail::WorkingDb();
    if (db == nullptr)
        return search;
    auto number = NextAnonymousNumber(*db);
    if (!number) {
        (void)host::ReportFailure(number.error(), 0);
        return search;
    }
    search.firstCandidate = host::Format(L"%s-%s", std::wstring(prefix), *number);
    const std::wstring& first = search.firstCandidate;
    if (first.size() >= detail::kBlockNameCapacity)
        return search;
    if (!HasBlock(*db, first)) {
        search.freeName = first;
        return search;
    }
    host::Print(LoadText(res::kDuplicateBlock));
    // The counter runs to the number written with width + 1 nines; 19 digits is as far as a
    // 64-bit counter goes.
    const int digits = std::clamp(width, 0, 18);
    // A width of 3 gives 9999, so the counter starts at "001" and may outgrow its padding by one
    // digit. The clamp to 18 matters: nineteen nines fit into 64 unsigned bits, twenty would
    // overflow.
    std::uint64_t limit = 0;
    for (int i = 0; i <= digits; ++i)
        limit = limit * 10 + 9;
    // Thousands of candidates may be taken: one read of the table serves them all, and each
    // candidate is the first name with the counter zero-padded to the width ("%s%0*d").
    auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!table)
        return search;
    std::wstring candidate = first;
    // The zeros are the counter at 0; the first step in the loop makes it 1, so "DOOR-12" with
    // width 3 is followed by "DOOR-12001".
    candidate.append(static_cast<std::size_t>(digits), L'0');
    for (std::uint64_t i = 1; i <= limit; ++i) {
        StepDecimalCounter(candidate, first.size());
        // Candidates never get shorter, so once one is too long all later ones are too.
        if (candidate.size() >= detail::kBlockNameCapacity)
            return search;
        if (!table->GetId(candidate)) {
            search.freeName = std::move(candidate);
            return search;
        }
    }
    return search;
}

std::optional<std::wstring> FreeBlockName(std::wstring_view prefix, int width)
{
    return SearchFreeBlockName(prefix, width).freeName;
}

NestedNaming AppendNestedBlockNames(std::wstring_view blockName, host::StringList& names)
{
    host::Database* db = detail::WorkingDb();
    host::ObjectId block;
    if (db == nullptr || FindBlockId(*db, blockName, block) != BlockLookup::Found)
        return NestedNaming::NoBlock;
    int result = 0;
    host::ObjectIdList path;
    // The start block is named as the caller wrote it, nested ones as their references give it.
    // Names are appended to whatever the list already holds.
    AppendNestedNames(block, blockName, names, path, result);
    return static_cast<NestedNaming>(result);
}

host::Result<host::ObjectIdList> BlockEntityIds(std::wstring_view blockName)
{
    host::Database* db = detail::WorkingDb();
    host::ObjectId block;
    // A missing drawing or block table is reported as KeyNotFound too; only a block that was found
    // but cannot be read gives ReadFailed. Callers choose their codes by this difference.
    if (db == nullptr || FindBlockId(*db, blockName, block) != BlockLookup::Found)
        return host::Error{host::Status::KeyNotFound, L"no block " + std::wstring(blockName)};
    host::ObjectIdList ids;
    if (!detail::ReadBlockEntities(block, ids))
        return host::Error{host::Status::ReadFailed,
                           L"block " + std::wstring(blockName) + L" cannot be read"};
    return ids;
}

BlockEntityCopying CopyBlockEntity(std::unique_ptr<host::Entity>& copy, std::wstring_view blockName,
                                   host::ObjectId entityId)
{
    // Cleared first, so every result other than Copied leaves a null copy.
    copy.reset();
    const auto ids = BlockEntityIds(blockName);
    if (!ids)
        return ids.status() == host::Status::KeyNotFound ? BlockEntityCopying::NoBlock
                                                         : BlockEntityCopying::Unreadable;
    // An entity that exists but belongs to another block is turned away here, before it is opened.
    if (std::find(ids->begin(), ids->end(), entityId) == ids->end())
        return BlockEntityCopying::NoEntity;
    auto source = host::OpenForRead<host::Entity>(entityId);
    if (!source)
        return BlockEntityCopying::NoEntity;
    std::unique_ptr<host::DbObject> clone = source->Clone();
    // The clone keeps its owner until the cast has succeeded, so a clone that is no entity is
    // deleted on return. Only then does ownership pass to copy, through the entity pointer to the
    // same object.
    auto* copied = host::Cast<host::Entity>(static_cast<host::TypedObject*>(clone.get()));
    if (copied == nullptr)
        return BlockEntityCopying::NoEntity;
    clone.release();
    copy.reset(copied);
    return BlockEntityCopying::Copied;
}

bool AppendBlockEntities(const host::Entity& blockReference,
                         const std::function<bool(host::Entity&)>& test, host::ObjectIdList& ids)
{
    const auto* reference = host::Cast<host::BlockReference>(&blockReference);
    // Something other than a block reference has no entities to offer, which is a success with
    // nothing appended.
    if (reference == nullptr)
        return true;
    host::ObjectIdList entities;
    if (!detail::ReadBlockEntities(reference->BlockRecordId(), entities))
        return false;
    for (host::ObjectId id : entities) {
        // Each entity is open for reading while test looks at it. One that cannot be opened is
        // skipped without failing the call, and matches are added behind the ids already in the
        // list.
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity && test(*entity))
            ids.push_back(id);
    }
    return true;
}

}  // namespace hostutil

extern "C" {

HOSTUTIL_API int ApiComn_FindBlock(const wchar_t* blockName)
{
    if (blockName == nullptr)
        return 0;
    return host::Guarded(0, [&] { return hostutil::BlockExists(blockName) ? 1 : 0; });
}

HOSTUTIL_API int ApiComn_BlockAdd(host::BlockRecord* record)
{
    if (record == nullptr)
        return 2;
    // Ownership passes at this point, for failures as well: after the call the caller must neither
    // use nor delete the record.
    std::unique_ptr<host::BlockRecord> owned(record);
    return host::Guarded(
        2, [&] { return static_cast<int>(hostutil::AddBlockRecord(std::move(owned))); });
}

HOSTUTIL_API int ApiComn_BlockErase(const wchar_t* blockName)
{
    if (blockName == nullptr)
        return 2;
    return host::Guarded(1,
                         [&] { return static_cast<int>(hostutil::EraseBlockIfUnused(blockName)); });
}

HOSTUTIL_API int ApiComn_GetReferenceByBlock(const wchar_t* blockName)
{
    if (blockName == nullptr)
        return -2;
    return host::Guarded(-1, [&] { return static_cast<int>(hostutil::FindBlockUse(blockName)); });
}

HOSTUTIL_API int ApiComn_RenBlockName(const wchar_t* oldName, const wchar_t* newName)
{
    if (oldName == nullptr)
        return 2;
    if (newName == nullptr)
        return 3;
    return host::Guarded(1,
                         [&] { return static_cast<int>(hostutil::RenameBlock(oldName, newName)); });
}

HOSTUTIL_API int ApiComn_SpaceBlockName(wchar_t* name, int width)
{
    if (name == nullptr)
        return 1;
    return host::Guarded(1, [&] {
        // The buffer is both input and output: it brings the prefix in and takes the name back. It
        // can be overwritten below because the search is finished and its result holds strings of
        // its own.
        const hostutil::BlockNameSearch search = hostutil::SearchFreeBlockName(name, width);
        // The first candidate stays in the buffer when no free name is found.
        if (search.firstCandidate.empty() ||
            !hostutil::detail::CopyNameToBuffer(search.firstCandidate, name) || !search.freeName)
            return 1;
        // The free name can replace the first candidate only now, after that copy. Both names
        // passed the length limit in the search.
        return hostutil::detail::CopyNameToBuffer(*search.freeName, name) ? 0 : 1;
    });
}

HOSTUTIL_API int ApiComn_GetNestBlockName(const wchar_t* blockName, host::StringList& names)
{
    if (blockName == nullptr)
        return 2;
    return host::Guarded(
        3, [&] { return static_cast<int>(hostutil::AppendNestedBlockNames(blockName, names)); });
}

HOSTUTIL_API int ApiComn_GetBlockNumber(const wchar_t* blockName)
{
    if (blockName == nullptr)
        return -1;
    return host::Guarded(-2, [&] {
        const auto ids = hostutil::BlockEntityIds(blockName);
        // -1 says there is no such block and -2 that it cannot be read, so an empty block is told
        // apart from both by its count of 0.
        if (!ids)
            return ids.status() == host::Status::KeyNotFound ? -1 : -2;
        return static_cast<int>(ids->size());
    });
}

HOSTUTIL_API int ApiComn_GetEntityByBlock(host::Entity** entity, const wchar_t* blockName,
                                          host::ObjectId entityId)
{
    if (entity == nullptr || blockName == nullptr)
        return 1;
    return host::Guarded(2, [&] {
        std::unique_ptr<host::Entity> copy;
        const auto copied = hostutil::CopyBlockEntity(copy, blockName, entityId);
        // The caller's pointer is written only for a finished copy, which the caller then owns;
        // with any other code it keeps its former value.
        if (copied == hostutil::BlockEntityCopying::Copied)
            *entity = copy.release();
        return static_cast<int>(copied);
    });
}

HOSTUTIL_API int ApiComn_FindBlockEntity(host::Entity* blockReference,
                                         int (*test)(host::Entity*), host::ObjectIdList& ids)
{
    if (blockReference == nullptr || test == nullptr)
        return 0;
    return host::Guarded(3, [&] {
        // The plain function pointer is wrapped so that any nonzero answer counts as a match. A
        // null argument has already returned 0, the same code as a completed walk.
        const bool read = hostutil::AppendBlockEntities(
            *blockReference, [test](host::Entity& entity) { return test(&entity) != 0; }, ids);
        return read ? 0 : 3;
    });
}

}  // extern "C"
