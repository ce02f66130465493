/*
 * Looks up, adds and changes layers in the working database, and offers two guards that open a
 * layer for a change and put its states back when they go out of scope. Lookup by id goes through
 * the table's own search, while the state functions compare names exactly. Table and record
 * handles are kept short, because a later step often opens the same object for write.
 */
#include "AddIn/KXPid/symbols/pid_layers.h"

#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <functional>
#include <memory>

namespace kxpid {

namespace {

// The id of the layer, added with default properties (or as made) when missing; null when the
// table cannot be opened or the layer cannot be added.
host::ObjectId FindOrAddLayer(const std::wstring& name,
                              const std::function<void(host::LayerRecord&)>& prepare = {})
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
    if (!table)
        return {};
    // A layer already there is returned as it is: prepare runs only for a new one.
    if (auto found = table->GetId(name))
        return *found;
    // The table is opened for read first, so write access is asked for only when a layer has to be
    // added.
    if (table.UpgradeToWrite() != host::Status::Ok)
        return {};
    auto record = std::make_unique<host::LayerRecord>(name);
    if (prepare)
        prepare(*record);
    auto added = table->Add(std::move(record));
    return added ? *added : host::ObjectId{};
}

}  // namespace

host::ObjectId PidGetLayerId(const std::wstring& name)
{
    if (name.empty()) {
        host::Database* db = host::WorkingDatabase();
        return db != nullptr ? db->CurrentLayer() : host::ObjectId{};
    }
    return FindOrAddLayer(name);
}

int PidSetCurrentLayer(const std::wstring& name)
{
    if (name.empty())
        return -1;
    const host::ObjectId layer = FindOrAddLayer(name);
    host::Database* db = host::WorkingDatabase();
    if (layer.IsNull() || db == nullptr)
        return -1;
    return db->SetCurrentLayer(layer) == host::Status::Ok ? 0 : -1;
}

int PidSetLayerState(const std::wstring& name, bool frozen, bool locked)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    auto table = host::OpenForWrite<host::LayerTable>(db->LayerTableId());
    if (!table)
        return -1;
    // Walks the records instead of asking the table, whose search ignores case: a layer stored as
    // "_KX_S" is passed over when "_kx_s" is asked for.
    for (const host::ObjectId id : table->Records()) {
        auto layer = host::OpenForWrite<host::LayerRecord>(id);
        if (!layer || layer->Name() != name)
            continue;
        (void)layer->SetFrozen(frozen);
        (void)layer->SetLocked(locked);
        return 0;
    }
    return -1;
}

LayerStates PidReadLayerStates(host::ObjectId layer)
{
    auto record = host::OpenForRead<host::LayerRecord>(layer);
    if (!record)
        return {};
    return {.frozen = record->IsFrozen(), .locked = record->IsLocked()};
}

// When the layer is missing or the table cannot be opened, m_states stays at its defaults and
// neither the constructor nor the destructor changes a layer.
LayerOpenedForChange::LayerOpenedForChange(const std::wstring& name) : m_name(name)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
    if (!table)
        return;
    // The states of the layer of exactly this name, the one PidSetLayerState changes.
    for (const host::ObjectId id : table->Records()) {
        auto layer = host::OpenForRead<host::LayerRecord>(id);
        if (layer && layer->Name() == name) {
            m_states = {.frozen = layer->IsFrozen(), .locked = layer->IsLocked()};
            break;
        }
    }
    // PidSetLayerState opens the table for write, so this read handle has to be closed first.
    table.Close();
    if (m_states.Any())
        (void)PidSetLayerState(m_name, false, false);
}

LayerOpenedForChange::~LayerOpenedForChange()
{
    // Puts back the states read at the start. Of two nested guards on one layer, the inner one
    // finds it already open and does nothing, so the outer one restores it.
    if (m_states.Any())
        (void)PidSetLayerState(m_name, m_states.frozen, m_states.locked);
}

// Handles the lock only; a frozen layer stays frozen, unlike with LayerOpenedForChange.
LayerUnlocked::LayerUnlocked(host::ObjectId layer) : m_layer(layer)
{
    auto record = host::OpenForRead<host::LayerRecord>(layer);
    if (!record || !record->IsLocked() || record.UpgradeToWrite() != host::Status::Ok)
        return;
    // Set only when the unlock succeeded, so the destructor never locks a layer that this guard
    // did not unlock.
    m_relock = record->SetLocked(false) == host::Status::Ok;
}

LayerUnlocked::~LayerUnlocked()
{
    if (!m_relock)
        return;
    if (auto record = host::OpenForWrite<host::LayerRecord>(m_layer))
        (void)record->SetLocked(true);
}

// The properties in the lambda reach only a newly added layer; an existing one keeps its own
// colour and states. The result is 0 even when the entity cannot be opened for write and stays
// where it was.
int PidMoveEntityToLayer(host::Entity& entity, const std::wstring& name, int colourIndex)
{
    (void)FindOrAddLayer(name, [colourIndex](host::LayerRecord& layer) {
        if (colourIndex > 0)
            (void)layer.SetColor(host::Color::FromIndex(colourIndex));
        (void)layer.SetFrozen(false);
        (void)layer.SetOff(false);
        (void)layer.SetFrozenInNewViewports(false);
        (void)layer.SetLocked(false);
        (void)layer.SetLinetype(L"Continuous");
        (void)layer.SetLineWeight(host::LineWeight::Default);
    });
    // The name has to be read before SetLayer, since afterwards the entity reports its new layer.
    // The guard lasts to the end of the function and so covers the attributes too.
    const LayerOpenedForChange opened(entity.Layer());
    if (!entity.IsWriteEnabled() && entity.UpgradeOpen() != host::Status::Ok)
        return 0;
    (void)entity.SetLayer(name);
    if (auto* reference = dynamic_cast<host::BlockReference*>(&entity)) {
        // Attributes are entities with a layer of their own and do not follow the reference, so
        // each is moved separately.
        for (const host::ObjectId id : reference->AttributeIds())
            if (auto attribute = host::OpenForWrite<host::Entity>(id))
                (void)attribute->SetLayer(name);
    }
    return 0;
}

}  // namespace kxpid
