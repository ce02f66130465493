/*
 * Carries the KX_ATTR texts between entities and the item routines, and decides from them which
 * entities are capacity targets. One value is changed by reading the whole list, editing it and
 * writing the whole list back. The model-space scan closes what it opened before it tests an
 * entity, and the colour routines take the document lock themselves.
 */
#include "AddIn/KXEC/records/circuit_records.h"

#include "AddIn/KXEC/records/circuit_context.h"
#include "AddIn/KXEC/records/circuit_items.h"
#include "AddIn/KXEC/records/document_lock.h"
#include "AddIn/shared/xdata_strings.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

namespace kxec {

namespace {

// Tests only that the record exists, whatever it holds, whereas ReadCircuitItems also wants at
// least one text.
bool HasAttributeRecord(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object && hostutil::HasXData(*object, kAttributeApp);
}

}  // namespace

bool ReadCircuitItems(host::ObjectId id, host::StringList& items)
{
    return kxaddin::ReadXDataStrings(id, kAttributeApp, items) && !items.empty();
}

bool WriteCircuitItems(host::ObjectId id, const host::StringList& items)
{
    return kxaddin::WriteXDataStrings(id, items, kAttributeApp);
}

std::optional<std::wstring> CircuitValue(host::ObjectId id, std::wstring_view attributeId)
{
    host::StringList items;
    if (!ReadCircuitItems(id, items))
        return std::nullopt;
    return FindItemValue(items, attributeId);
}

bool SetCircuitValue(host::ObjectId id, std::wstring_view attributeId, std::wstring_view value)
{
    // A failed read does not stop the write: when the list comes back empty, the new record is
    // just the appended item.
    host::StringList items;
    (void)ReadCircuitItems(id, items);
    SetItemValue(items, attributeId, value);
    return WriteCircuitItems(id, items);
}

bool IsCapacityTarget(host::ObjectId id, const PieceKindReader& kindOf)
{
    // An S728 item decides alone, even with an empty value, and the kind is not asked for. Without
    // one, kind 0 rules the entity out while -1 passes, so a piece with a record but no link is a
    // target.
    if (CircuitValue(id, kCapacityId))
        return true;
    return HasAttributeRecord(id) && kindOf(id) != 0;
}

host::ObjectIdList AllCapacityTargets(const PieceKindReader& kindOf)
{
    host::ObjectIdList targets;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return targets;
    host::ObjectIdList entities;
    // The ids are taken out first, so model space is closed again before its entities are opened.
    if (auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
        entities = space->EntityIds();
    for (const host::ObjectId id : entities) {
        host::ObjectId block;
        {
            auto reference = host::OpenForRead<host::DbObject>(id);
            // The class is compared exactly, so classes derived from BlockReference are passed
            // over here, while SetEntityColour accepts them through IsKindOf.
            if (!reference || &reference->Class() != &host::BlockReference::Type())
                continue;
            block = static_cast<const host::BlockReference&>(*reference).BlockRecordId();
        }
        auto record = host::OpenForRead<host::BlockRecord>(block);
        if (!record || record->IsFromExternalReference())
            continue;
        // Closed early so that the block record is not held while the test opens the reference and
        // calls kindOf.
        record.Close();
        if (IsCapacityTarget(id, kindOf))
            targets.push_back(id);
    }
    return targets;
}

int EntityColour(host::ObjectId id)
{
    const CurrentDocumentLock lock;
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity ? entity->ColorIndex() : 0;
}

// One set shared by a run of calls paints a common block once: ten references to it take ten
// colour changes but a single pass over its members. Such a set fits one colour only, since a
// block already in it would keep the earlier colour.
bool SetEntityColour(host::ObjectId id, int colour, std::set<host::ObjectId>* done)
{
    const CurrentDocumentLock lock;
    host::ObjectId block;
    {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            return false;
        (void)entity->SetColorIndex(colour);
        if (entity->IsKindOf(host::BlockReference::Type()))
            block = static_cast<const host::BlockReference&>(*entity).BlockRecordId();
    }
    // block stays null for anything but a block reference, and then the entity's own colour was
    // all there was to set.
    if (block.IsNull() || (done != nullptr && done->contains(block)))
        return true;
    host::ObjectIdList members;
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        // False here comes after the reference itself has been recoloured.
        if (!record)
            return false;
        members = record->EntityIds();
    }
    // This goes one level deep: a nested reference gets the colour itself, but the entities of its
    // block do not. Members that cannot be opened are skipped.
    for (const host::ObjectId member : members)
        if (auto entity = host::OpenForWrite<host::Entity>(member))
            (void)entity->SetColorIndex(colour);
    if (done != nullptr)
        done->insert(block);
    return true;
}

}  // namespace kxec
