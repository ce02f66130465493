// Block definitions of the working drawing: look-up, adding, erasing, renaming, free names and
// the walk over a definition's entities.
#include "hostutil/blocks.h"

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

namespace hostutil::detail {

host::Database* WorkingDb()
{
    return host::WorkingDatabase();
}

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
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return false;
    ids = record->EntityIds();
    return true;
}

bool CopyNameToBuffer(std::wstring_view name, wchar_t* buffer)
{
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
    auto holder = host::OpenForRead<host::DbObject>(owner, true);
    return holder && !holder->IsErased();
}

// The name the host gives a new anonymous block, learnt by adding one and erasing it again.
host::Result<std::wstring> NextAnonymousNumber(host::Database& db)
{
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (!table)
        return table.status();
    auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
    table.Close();
    if (!added)
        return added.error();
    auto record = host::OpenForWrite<host::BlockRecord>(*added);
    if (!record)
        return record.status();
    std::wstring number = record->Name().substr(2);
    (void)record->Erase();
    return number;
}

void AppendNestedNames(host::ObjectId block, const std::wstring& name, host::StringList& names,
                       host::ObjectIdList& path, int& result)
{
    names.push_back(name);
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
        reference.Close();
        if (nested.IsNull() || std::find(path.begin(), path.end(), nested) != path.end())
            continue;
        AppendNestedNames(nested, nestedName, names, path, result);
    }
    path.pop_back();
}

// Finds the named block in the working drawing and hands it to onFound. No drawing or no block
// table answers noDrawing, an unknown name noBlock: each caller keeps its own codes.
template <class OnFound>
int WithNamedBlock(const wchar_t* name, int noDrawing, int noBlock, OnFound onFound)
{
    host::Database* db = hostutil::detail::WorkingDb();
    if (db == nullptr)
        return noDrawing;
    host::ObjectId block;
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

extern "C" {

HOSTUTIL_API int ApiComn_FindBlock(const wchar_t* blockName)
{
    if (blockName == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        host::Database* db = hostutil::detail::WorkingDb();
        return db != nullptr && HasBlock(*db, blockName) ? 1 : 0;
    });
}

HOSTUTIL_API int ApiComn_BlockAdd(host::BlockRecord* record)
{
    if (record == nullptr)
        return 2;
    std::unique_ptr<host::BlockRecord> owned(record);
    return host::Guarded(2, [&] {
        host::Database* db = hostutil::detail::WorkingDb();
        if (db == nullptr)
            return 1;
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return 1;
        auto added = table->Add(std::move(owned));
        if (!added)
            return host::ReportFailure(added.error(), 2);
        return 0;
    });
}

HOSTUTIL_API int ApiComn_BlockErase(const wchar_t* blockName)
{
    if (blockName == nullptr)
        return 2;
    return host::Guarded(1, [&] {
        return WithNamedBlock(blockName, 1, 2, [](host::Database&, host::ObjectId block) {
            auto record = host::OpenForRead<host::BlockRecord>(block);
            if (!record)
                return 0;
            // Any reference left (model or paper space, or inside another definition) keeps the
            // block: erasing it would leave that reference pointing at nothing.
            const host::ObjectIdList references = record->BlockReferenceIds(true);
            if (std::any_of(references.begin(), references.end(), IsLiveReference))
                return 0;
            if (record.UpgradeToWrite() == host::Status::Ok)
                (void)record->Erase();
            return 0;
        });
    });
}

HOSTUTIL_API int ApiComn_GetReferenceByBlock(const wchar_t* blockName)
{
    if (blockName == nullptr)
        return -2;
    return host::Guarded(-1, [&] {
        return WithNamedBlock(blockName, -1, -2, [](host::Database& db, host::ObjectId block) {
            if (SpaceHoldsDirectReference(db.ModelSpaceId(), block))
                return 1;
            return SpaceHoldsDirectReference(db.PaperSpaceId(), block) ? 1 : 0;
        });
    });
}

HOSTUTIL_API int ApiComn_RenBlockName(const wchar_t* oldName, const wchar_t* newName)
{
    if (oldName == nullptr)
        return 2;
    if (newName == nullptr)
        return 3;
    return host::Guarded(1, [&] {
        return WithNamedBlock(oldName, 1, 2, [&](host::Database&, host::ObjectId block) {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            if (!record)
                return 3;
            return record->SetName(newName) == host::Status::Ok ? 0 : 3;
        });
    });
}

HOSTUTIL_API int ApiComn_SpaceBlockName(wchar_t* name, int width)
{
    if (name == nullptr)
        return 1;
    return host::Guarded(1, [&] {
        host::Database* db = hostutil::detail::WorkingDb();
        if (db == nullptr)
            return 1;
        const std::wstring prefix(name);
        auto number = NextAnonymousNumber(*db);
        if (!number)
            return host::ReportFailure(number.error(), 1);
        const std::wstring first = host::Format(L"%s-%s", prefix, *number);
        if (!hostutil::detail::CopyNameToBuffer(first, name))
            return 1;
        if (!HasBlock(*db, first))
            return 0;
        host::Print(hostutil::LoadText(hostutil::res::kDuplicateBlock));
        // The counter runs to the number written with width + 1 nines; 19 digits is as far as a
        // 64-bit counter goes.
        const int digits = std::clamp(width, 0, 18);
        std::uint64_t limit = 0;
        for (int i = 0; i <= digits; ++i)
            limit = limit * 10 + 9;
        const std::wstring format = host::Format(L"%%s%%0%dd", digits);
        for (std::uint64_t i = 1; i <= limit; ++i) {
            const std::wstring candidate =
                host::Format(format, first, static_cast<long long>(i));
            if (candidate.size() >= hostutil::detail::kBlockNameCapacity)
                return 1;
            if (!HasBlock(*db, candidate)) {
                (void)hostutil::detail::CopyNameToBuffer(candidate, name);
                return 0;
            }
        }
        return 1;
    });
}

HOSTUTIL_API int ApiComn_GetNestBlockName(const wchar_t* blockName, host::StringList& names)
{
    if (blockName == nullptr)
        return 2;
    return host::Guarded(3, [&] {
        host::Database* db = hostutil::detail::WorkingDb();
        host::ObjectId block;
        if (db == nullptr || FindBlockId(*db, blockName, block) != BlockLookup::Found)
            return 2;
        int result = 0;
        host::ObjectIdList path;
        AppendNestedNames(block, blockName, names, path, result);
        return result;
    });
}

HOSTUTIL_API int ApiComn_GetBlockNumber(const wchar_t* blockName)
{
    if (blockName == nullptr)
        return -1;
    return host::Guarded(-2, [&] {
        host::Database* db = hostutil::detail::WorkingDb();
        host::ObjectId block;
        if (db == nullptr || FindBlockId(*db, blockName, block) != BlockLookup::Found)
            return -1;
        host::ObjectIdList ids;
        if (!hostutil::detail::ReadBlockEntities(block, ids))
            return -2;
        return static_cast<int>(ids.size());
    });
}

HOSTUTIL_API int ApiComn_GetEntityByBlock(host::Entity** entity, const wchar_t* blockName,
                                          host::ObjectId entityId)
{
    if (entity == nullptr || blockName == nullptr)
        return 1;
    return host::Guarded(2, [&] {
        host::Database* db = hostutil::detail::WorkingDb();
        host::ObjectId block;
        if (db == nullptr || FindBlockId(*db, blockName, block) != BlockLookup::Found)
            return 1;
        host::ObjectIdList ids;
        if (!hostutil::detail::ReadBlockEntities(block, ids))
            return 2;
        if (std::find(ids.begin(), ids.end(), entityId) == ids.end())
            return 3;
        auto source = host::OpenForRead<host::Entity>(entityId);
        if (!source)
            return 3;
        std::unique_ptr<host::DbObject> copy = source->Clone();
        auto* copied = host::Cast<host::Entity>(static_cast<host::TypedObject*>(copy.get()));
        if (copied == nullptr)
            return 3;
        copy.release();
        *entity = copied;
        return 0;
    });
}

HOSTUTIL_API int ApiComn_FindBlockEntity(host::Entity* blockReference,
                                         int (*test)(host::Entity*), host::ObjectIdList& ids)
{
    if (blockReference == nullptr || test == nullptr)
        return 0;
    return host::Guarded(3, [&] {
        auto* reference = host::Cast<host::BlockReference>(
            static_cast<host::TypedObject*>(blockReference));
        if (reference == nullptr)
            return 0;
        host::ObjectIdList entities;
        if (!hostutil::detail::ReadBlockEntities(reference->BlockRecordId(), entities))
            return 3;
        for (host::ObjectId id : entities) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (entity && test(entity.get()) != 0)
                ids.push_back(id);
        }
        return 0;
    });
}

}  // extern "C"
