// Layer switches of the construction-line tools, by exact name as the tools spell their layers.
#include "AddIn/GuideLine/area/guide_layers.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

namespace guideline {

namespace {

// The layer record of exactly that name; a null id when absent or without a drawing.
host::ObjectId FindExact(std::wstring_view name)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto table = db->OpenForRead<host::LayerTable>(db->LayerTableId());
    if (!table)
        return {};
    // Walks the records and compares with ==, so "Abc" does not find "ABC". Only ids are returned:
    // each record opened here is closed again before a caller opens it for writing.
    for (host::ObjectId id : table->Records()) {
        auto layer = db->OpenForRead<host::LayerRecord>(id);
        if (layer && layer->Name() == name)
            return id;
    }
    return {};
}

}  // namespace

void SetLayerLock(std::wstring_view name, bool lock)
{
    host::ObjectId id = FindExact(name);
    // A null id also covers the case of no working drawing, which is why the pointer can be
    // dereferenced below without a second test.
    if (id.IsNull())
        return;
    auto layer = host::WorkingDatabase()->OpenForWrite<host::LayerRecord>(id);
    // Writes only on a real change, so a layer already in the wanted state is not modified.
    if (layer && layer->IsLocked() != lock)
        (void)layer->SetLocked(lock);
}

int GetLayerState(std::wstring_view name, LayerState& state)
{
    // Cleared before the lookup, so flags left over from an earlier call cannot survive a -1
    // return.
    state = {};
    host::ObjectId id = FindExact(name);
    if (id.IsNull())
        return -1;
    auto layer = host::WorkingDatabase()->OpenForRead<host::LayerRecord>(id);
    if (!layer)
        return -1;
    state.frozen = layer->IsFrozen();
    state.locked = layer->IsLocked();
    return 0;
}

int SetLayerFrozenLocked(std::wstring_view name, bool frozen, bool locked)
{
    host::ObjectId id = FindExact(name);
    if (id.IsNull())
        return -1;
    auto layer = host::WorkingDatabase()->OpenForWrite<host::LayerRecord>(id);
    if (!layer)
        return -1;
    (void)layer->SetFrozen(frozen);
    (void)layer->SetFrozenInNewViewports(frozen);
    (void)layer->SetLocked(locked);
    return 0;
}

// With toggle false this is a plain query. With toggle true the result is the state after the
// inversion: a layer that was off is switched on and gives false. An absent layer also gives
// false, so callers cannot tell it from one that is on.
bool ToggleLayerOff(std::wstring_view name, bool toggle)
{
    host::ObjectId id = FindExact(name);
    if (id.IsNull())
        return false;
    auto layer = host::WorkingDatabase()->OpenForWrite<host::LayerRecord>(id);
    if (!layer)
        return false;
    if (toggle)
        (void)layer->SetOff(!layer->IsOff());
    return layer->IsOff();
}

// Goes from the entity to its layer by id, not by name. Failure is -1, which is also nonzero, so a
// caller that needs an unlocked layer has to compare with 0.
int IsEntityOnLockedLayer(host::ObjectId entity)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    auto opened = db->OpenForRead<host::Entity>(entity);
    if (!opened)
        return -1;
    auto layer = db->OpenForRead<host::LayerRecord>(opened->LayerId());
    if (!layer)
        return -1;
    return layer->IsLocked() ? 1 : 0;
}

}  // namespace guideline
