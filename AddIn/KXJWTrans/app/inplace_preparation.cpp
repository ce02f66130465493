/*
 * Changes an open drawing directly, in three steps that build on each other.
 * ExplodeReferencesInPlace puts block entities in place of their references, EraseWorkEntities
 * then clears points and purge-layer entities, including those the first step brought in, and
 * PurgeUnusedLayers comes last, when the erased entities no longer need their layers. The steps
 * collect ids first and open the objects one by one afterwards, so no list is walked while it
 * changes.
 */
#include "AddIn/KXJWTrans/app/inplace_preparation.h"

#include "AddIn/KXJWTrans/app/reference_properties.h"

#include "host/db/block_record.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/purge.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <memory>

namespace kxjwtrans {

namespace {

using host::Database;
using host::Entity;
using host::ObjectId;
using host::ObjectIdList;

// The spaces a user's all-selection reaches: model space and the paper spaces.
ObjectIdList SpaceIds(const Database& db)
{
    ObjectIdList spaces;
    auto table = db.OpenForRead<host::SymbolTable>(db.BlockTableId());
    if (!table)
        return spaces;
    // Only layout blocks count as spaces; ordinary block definitions are left out, so their
    // entities are never listed as the drawing's own.
    for (const ObjectId id : table->Records())
        if (auto block = db.OpenForRead<host::BlockRecord>(id); block && block->IsLayout())
            spaces.push_back(id);
    return spaces;
}

// Every live entity of the drawing's spaces, space by space.
ObjectIdList AllEntities(const Database& db)
{
    ObjectIdList all;
    for (const ObjectId space : SpaceIds(db))
        if (auto block = db.OpenForRead<host::BlockRecord>(space)) {
            const ObjectIdList ids = block->EntityIds();
            all.insert(all.end(), ids.begin(), ids.end());
        }
    return all;
}

// Erases the block's entities on the purge layers; false when the block does not open.
bool EraseBlockWorkEntities(const Database& db, ObjectId block,
                            const std::vector<std::wstring>& purgeLayers)
{
    // The ids are copied and the record is closed before any entity is opened for write. Several
    // references may share a block; after the first one, later calls find its purge-layer entities
    // already gone.
    ObjectIdList ids;
    {
        auto record = db.OpenForRead<host::BlockRecord>(block);
        if (!record)
            return false;
        ids = record->EntityIds();
    }
    for (const ObjectId id : ids)
        if (auto entity = db.OpenForWrite<Entity>(id); entity && IsOnPurgeLayer(*entity, purgeLayers))
            (void)entity->Erase();
    return true;
}

// The block's entities in the reference's place; the reference itself is erased. A reference
// that cannot follow stays as it is.
void ReplaceByItsEntities(const Database& db, ObjectId id)
{
    // Everything needed from the reference is gathered while it is open for read. The inner scope
    // then closes it, because the same object is opened for write further down to be erased.
    std::vector<std::unique_ptr<Entity>> parts;
    ObjectId space;
    ReferenceLook look;
    {
        auto reference = db.OpenForRead<host::BlockReference>(id);
        if (!reference || !reference->BlockTransform().IsUniScaledOrtho() ||
            reference->Explode(parts) != host::Status::Ok)
            return;
        // The reference's own attributes, which Explode gives as texts at the end, go with it.
        std::size_t attributes = 0;
        // Invisible attributes are not counted, since only the visible ones are taken to have a
        // text among the parts.
        for (const ObjectId attribute : reference->AttributeIds())
            if (auto opened = db.OpenForRead<host::Attribute>(attribute); opened && !opened->IsInvisible())
                ++attributes;
        // With 5 parts and 2 visible attributes the first 3 stay. The std::min keeps the unsigned
        // subtraction from wrapping when there are fewer parts than attributes.
        parts.resize(parts.size() - std::min(attributes, parts.size()));
        space = reference->BlockId();
        look = LookOf(*reference);
    }
    // When the space does not open nothing has been changed yet, so the reference stays whole.
    auto owner = db.OpenForWrite<host::BlockRecord>(space);
    if (!owner)
        return;
    for (auto& part : parts) {
        // A ByLayer colour comes from the part's own layer here; the side database's preparation
        // passes the reference's layer instead.
        ResolveProperties(*part, look, part->Layer(), db);
        (void)owner->AppendEntity(std::move(part));
    }
    // The space is closed before the reference lying in it is opened for write.
    owner.Close();
    if (auto reference = db.OpenForWrite<Entity>(id))
        (void)reference->Erase();
}

}  // namespace

BlockStep ExplodeReferencesInPlace(Database& db, const std::vector<std::wstring>& purgeLayers)
{
    // The list is complete before the first explode. A nested reference that comes out of a block
    // is appended later and is not visited, so one call goes one level deep.
    ObjectIdList references;
    for (const ObjectId id : AllEntities(db))
        if (auto reference = db.OpenForRead<host::BlockReference>(id))
            references.push_back(id);
    if (references.empty())
        return BlockStep::NothingToDo;
    for (const ObjectId id : references) {
        ObjectId block;
        if (auto reference = db.OpenForRead<host::BlockReference>(id))
            block = reference->ReferencedBlockId();
        // The block is cleared before it is exploded, so its purge-layer entities do not reach the
        // space. A failure here ends the loop, but references already replaced stay replaced.
        if (!EraseBlockWorkEntities(db, block, purgeLayers))
            return BlockStep::Failed;
        ReplaceByItsEntities(db, id);
    }
    return BlockStep::Done;
}

void EraseWorkEntities(Database& db, const std::vector<std::wstring>& purgeLayers)
{
    // Points are judged by type, whatever layer they lie on.
    for (const ObjectId id : AllEntities(db))
        if (auto entity = db.OpenForWrite<Entity>(id);
            entity && (host::Cast<host::PointEntity>(&*entity) != nullptr ||
                       IsOnPurgeLayer(*entity, purgeLayers)))
            (void)entity->Erase();
}

bool PurgeUnusedLayers(Database& db)
{
    // The layer ids are copied so that the table is closed before its layers are opened for write.
    ObjectIdList layers;
    {
        auto table = db.OpenForRead<host::SymbolTable>(db.LayerTableId());
        if (!table)
            return false;
        layers = table->Records();
    }
    // A layer that does not open is passed over, and the result is still true.
    for (const ObjectId id : host::Unreferenced(db, layers))
        if (auto layer = db.OpenForWrite<host::LayerRecord>(id)) {
            (void)layer->SetFrozen(false);
            (void)layer->SetLocked(false);
            (void)layer->Erase();
        }
    return true;
}

}  // namespace kxjwtrans
