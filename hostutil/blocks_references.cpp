// Block references: the block they show, their rotation, and exploding them into the entities of
// their block.
#include "hostutil/blocks.h"
#include "hostutil/blocks_core.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/clone.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"
#include "hostutil/detail/block_support.h"
#include "hostutil/entities_core.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

std::optional<std::wstring> ReferencedBlockName(const host::BlockReference& reference)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return std::nullopt;
    return block->Name();
}

// Erases a copy; one on a locked layer has its layer unlocked for the moment, as a copy that
// failed must not stay behind.
void EraseCopy(host::ObjectId id)
{
    auto copy = host::OpenForWrite<host::DbObject>(id);
    if (copy) {
        (void)copy->Erase();
        return;
    }
    if (copy.status() != host::Status::OnLockedLayer)
        return;
    host::ObjectId layerId;
    if (auto entity = host::OpenForRead<host::Entity>(id))
        layerId = entity->LayerId();
    auto setLocked = [layerId](bool locked) {
        if (auto layer = host::OpenForWrite<host::LayerRecord>(layerId))
            (void)layer->SetLocked(locked);
    };
    setLocked(false);
    if (auto unlocked = host::OpenForWrite<host::DbObject>(id))
        (void)unlocked->Erase();
    setLocked(true);
}

// Removes what a failed explode made, so the drawing is as it was.
void EraseCopies(const host::ObjectIdList& created)
{
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        EraseCopy(*it);
}

// Explodes one reference; every entity made (also ones exploded further) goes into created.
// The reference is erased last, so a failure leaves it in place. path holds the blocks being
// exploded: a copy that shows one of them (a block inside itself) stays a reference.
int ExplodeOneReference(host::ObjectId id, bool recursive, host::ObjectIdList& path,
                        host::ObjectIdList& created)
{
    host::ObjectId block;
    host::ObjectId owner;
    host::Matrix3d transform;
    {
        auto object = host::OpenForWrite<host::DbObject>(id);
        if (!object)
            return -1;
        auto* reference = host::Cast<host::BlockReference>(object.get());
        if (reference == nullptr)
            return -2;
        transform = reference->BlockTransform();
        if (!transform.IsUniScaledOrtho())
            return -3;
        block = reference->BlockRecordId();
        owner = reference->OwnerId();
    }
    host::ObjectIdList sources;
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        if (!record)
            return -4;
        sources = record->EntityIds();
    }
    host::Database* db = id.GetDatabase();
    if (db == nullptr)
        return -7;
    host::IdMapping mapping;
    if (!sources.empty() && db->DeepCloneObjects(sources, owner, mapping) != host::Status::Ok) {
        for (const host::IdPair& pair : mapping.Pairs()) {
            if (pair.isCloned && pair.isPrimary)
                created.push_back(pair.value);
        }
        return -7;
    }
    host::ObjectIdList copies;
    for (host::ObjectId source : sources) {
        auto pair = mapping.Find(source);
        if (!pair || !pair->isCloned)
            return -6;
        copies.push_back(pair->value);
        created.push_back(pair->value);
    }
    path.push_back(block);
    for (host::ObjectId copyId : copies) {
        host::ObjectId nestedBlock;
        {
            auto copy = host::OpenForWrite<host::Entity>(copyId);
            if (!copy || copy->TransformBy(transform) != host::Status::Ok)
                return -8;
            if (recursive && &copy->Class() == &host::BlockReference::Type())
                nestedBlock = copy->ReferencedBlockId();
        }
        if (nestedBlock.IsNull() ||
            std::find(path.begin(), path.end(), nestedBlock) != path.end())
            continue;
        if (int result = ExplodeOneReference(copyId, true, path, created); result != 0)
            return result;
    }
    path.pop_back();
    auto reference = host::OpenForWrite<host::DbObject>(id);
    if (!reference || reference->Erase() != host::Status::Ok)
        return -1;
    return 0;
}

void RefreshScreen()
{
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return;
    document->QueueGraphicsFlush();
    document->FlushGraphics();
    document->UpdateDisplay();
}

}  // namespace

namespace hostutil {

std::optional<std::wstring> BlockNameOf(const host::Entity& entity)
{
    const auto* reference = host::Cast<host::BlockReference>(&entity);
    if (reference == nullptr)
        return std::nullopt;
    return ReferencedBlockName(*reference);
}

std::optional<std::wstring> BlockNameOf(host::ObjectId reference)
{
    auto opened = host::OpenForRead<host::BlockReference>(reference);
    if (!opened)
        return std::nullopt;
    return ReferencedBlockName(*opened);
}

std::optional<double> BlockRotationRad(const host::Entity& entity)
{
    const auto* reference = host::Cast<host::BlockReference>(&entity);
    if (reference == nullptr)
        return std::nullopt;
    return reference->RotationRad();
}

bool TurnBlockReference(host::Entity& entity, double angleRad)
{
    auto* reference = host::Cast<host::BlockReference>(&entity);
    if (reference == nullptr)
        return false;
    const host::Matrix3d turn =
        host::Matrix3d::Rotation(angleRad, reference->Normal(), reference->Position());
    (void)reference->TransformBy(turn);
    return true;
}

ReferenceExploding ExplodeReference(host::ObjectId reference, bool recursive, bool refresh)
{
    host::ObjectIdList path;
    host::ObjectIdList created;
    const int result = ExplodeOneReference(reference, recursive, path, created);
    if (result != 0) {
        EraseCopies(created);
        return static_cast<ReferenceExploding>(result);
    }
    if (refresh)
        RefreshScreen();
    return ReferenceExploding::Exploded;
}

bool AddTransformedBlockCopies(host::ObjectId blockRecord, const host::Matrix3d& transform)
{
    host::ObjectIdList ids;
    if (!detail::ReadBlockEntities(blockRecord, ids))
        return false;
    for (host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity)
            (void)AddTransformedCopy(*entity, transform);
    }
    return true;
}

}  // namespace hostutil

extern "C" {

HOSTUTIL_API int ApiComn_GetEntityByBlockName(host::Entity* entity, wchar_t* blockName)
{
    if (blockName == nullptr)
        return 1;
    if (entity == nullptr)
        return 1;
    return host::Guarded(1, [&] {
        const auto name = hostutil::BlockNameOf(*entity);
        return name && hostutil::detail::CopyNameToBuffer(*name, blockName) ? 0 : 1;
    });
}

HOSTUTIL_API int ApiComn_GetIDByBlockName(host::ObjectId id, wchar_t* blockName)
{
    if (blockName == nullptr)
        return 1;
    return host::Guarded(1, [&] {
        const auto name = hostutil::BlockNameOf(id);
        return name && hostutil::detail::CopyNameToBuffer(*name, blockName) ? 0 : 1;
    });
}

HOSTUTIL_API double ApiComn_GetBlockAngle(host::Entity* entity)
{
    if (entity == nullptr)
        return -1.0;
    return host::Guarded(-1.0, [&] {
        const std::optional<double> angleRad = hostutil::BlockRotationRad(*entity);
        if (!angleRad)
            return -1.0;
        // The caller's open ends here, as callers have always had it.
        if (entity->IsDatabaseResident())
            (void)entity->Close();
        return *angleRad;
    });
}

HOSTUTIL_API int ApiComn_SetBlockAngle(host::Entity* entity, double angleRad)
{
    if (entity == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        if (!hostutil::TurnBlockReference(*entity, angleRad))
            return -1;
        // The caller's open ends here, as callers have always had it.
        if (entity->IsDatabaseResident())
            (void)entity->Close();
        return 0;
    });
}

HOSTUTIL_API int ApiComn_ExplodeBlock(host::ObjectId id, int recursive, int refresh)
{
    return host::Guarded(-7, [&] {
        return static_cast<int>(hostutil::ExplodeReference(id, recursive != 0, refresh != 0));
    });
}

HOSTUTIL_API int ApiComn_Explode(host::ObjectId blockRecord, const host::Matrix3d& transform)
{
    return host::Guarded(
        -1, [&] { return hostutil::AddTransformedBlockCopies(blockRecord, transform) ? 0 : -1; });
}

}  // extern "C"
