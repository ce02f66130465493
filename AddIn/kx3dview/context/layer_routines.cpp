// Layer look-ups and the preparation of a block drawing.
#include "AddIn/kx3dview/context/layer_routines.h"

#include "AddIn/kx3dview/context/part_context.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/symbol_table.h"

#include <algorithm>

namespace kx3d {

namespace {

// Finds layers by name, lists or erases them against a list of names, and flattens a drawing onto
// layer "0" so that it can be inserted as a block. PrepareBlockDrawing gathers layer names in the
// same kind of list that EraseLayersNotListed takes as the names to keep. Loops over records first
// copy the ids or open one record at a time, and a record that cannot be opened is passed over
// without failing the call.
constexpr wchar_t kLayerZero[] = L"0";

bool Listed(const host::StringList& names, const std::wstring& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Gives the entity its layer's colour when it is ByLayer, then layer "0".
void PutOnLayerZero(host::Database& db, host::ObjectId id)
{
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return;
    // The colour must be fixed before SetLayer, because a ByLayer entity would otherwise take the
    // colour of layer "0". An entity ByLayer on a layer of colour 3 ends up with its own colour 3.
    // If its layer cannot be opened it still moves to "0" and stays ByLayer; any other colour is
    // left alone.
    if (entity->GetColor().IsByLayer()) {
        if (auto layer = LayerRecordByName(entity->Layer(), host::OpenMode::Read, db))
            (void)entity->SetColor(layer->GetColor());
    }
    (void)entity->SetLayer(kLayerZero);
}

}  // namespace

host::Opened<host::LayerRecord> LayerRecordByName(const std::wstring& name, host::OpenMode mode,
                                                  host::Database& db)
{
    auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId());
    if (!table)
        return table.status();
    auto id = table->GetId(name);
    if (!id)
        return id.status();
    // Only the id is needed from here on, so the table is closed first and the caller ends up
    // holding nothing but the layer record.
    table.Close();
    return mode == host::OpenMode::Write ? host::OpenForWrite<host::LayerRecord>(*id)
                                         : host::OpenForRead<host::LayerRecord>(*id);
}

std::wstring SymbolName(const host::SymbolRecord* record)
{
    return record != nullptr ? record->Name() : std::wstring();
}

bool LayerColour(const C3dPartContext& context, const std::wstring& name, host::Color& colour)
{
    if (context.database == nullptr)
        return false;
    auto layer = LayerRecordByName(name, host::OpenMode::Read, *context.database);
    if (!layer)
        return false;
    colour = layer->GetColor();
    return true;
}

bool ListLayers(const C3dPartContext& context, host::StringList& names)
{
    if (context.database == nullptr)
        return false;
    auto table = host::OpenForRead<host::LayerTable>(context.database->LayerTableId());
    if (!table)
        return false;
    // Names are added behind whatever the list already holds, with no check for duplicates. An
    // unreadable record is left out and the result is still true.
    for (host::ObjectId id : table->Records()) {
        if (auto layer = host::OpenForRead<host::LayerRecord>(id))
            names.push_back(layer->Name());
    }
    return true;
}

bool EraseLayersNotListed(const C3dPartContext& context, const host::StringList& names)
{
    if (context.database == nullptr)
        return false;
    // The ids are copied out in an inner scope so that the table is closed again before its
    // records are opened for write and erased.
    host::ObjectIdList layers;
    {
        auto table = host::OpenForRead<host::LayerTable>(context.database->LayerTableId());
        if (!table)
            return false;
        layers = table->Records();
    }
    for (host::ObjectId id : layers) {
        auto layer = host::OpenForWrite<host::LayerRecord>(id);
        // With names holding just "PIPE", a layer "Pipe" counts as unlisted and is erased. A
        // refused erase is ignored and the loop goes on, so true does not mean that every unlisted
        // layer is gone.
        if (layer && !Listed(names, layer->Name()))
            (void)layer->Erase();
    }
    return true;
}

void PrepareBlockDrawing(host::Database& db, host::StringList& names)
{
    host::ObjectIdList blocks;
    if (auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId()))
        blocks = table->Records();
    // The references' layers are read first: moving every entity to "0" moves them too.
    for (host::ObjectId block : blocks) {
        host::ObjectIdList references;
        {
            auto record = host::OpenForRead<host::BlockRecord>(block);
            // The "*" test skips the model and paper spaces and anonymous blocks for the
            // collecting of names only; the second loop below still moves their entities to layer
            // "0".
            if (!record || record->Name().starts_with(L"*"))
                continue;
            references = record->BlockReferenceIds();
        }
        for (host::ObjectId id : references) {
            auto reference = host::OpenForRead<host::Entity>(id);
            // The test also covers names the caller put in beforehand, so three references on one
            // layer add its name once at most.
            if (reference && !Listed(names, reference->Layer()))
                names.push_back(reference->Layer());
        }
    }
    for (host::ObjectId block : blocks) {
        host::ObjectIdList entities;
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            entities = record->EntityIds();
        for (host::ObjectId id : entities)
            PutOnLayerZero(db, id);
    }
}

}  // namespace kx3d
