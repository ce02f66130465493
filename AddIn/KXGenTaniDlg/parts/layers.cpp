// Putting entities on layers of the working drawing and erasing layers by name.
#include "AddIn/KXGenTaniDlg/parts/part_blocks.h"

#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

namespace gentani {

namespace {

// The layer made ready: created with the given properties, or unlocked. False when the layer
// table or the existing layer cannot be opened.
bool ReadyLayer(host::Database& db, const std::wstring& layerName,
                std::optional<bool> plottable, std::optional<int> colourIndex, bool frozen)
{
    auto table = host::OpenForRead<host::SymbolTable>(db.LayerTableId());
    if (!table)
        return false;
    if (const auto id = table->GetId(layerName)) {
        table.Close();
        auto layer = host::OpenForRead<host::LayerRecord>(*id);
        if (!layer)
            return false;
        if (layer->IsLocked() && layer.UpgradeToWrite() == host::Status::Ok)
            (void)layer->SetLocked(false);
        return true;
    }
    if (table.UpgradeToWrite() != host::Status::Ok)
        return false;
    auto layer = std::make_unique<host::LayerRecord>(layerName);
    if (plottable)
        (void)layer->SetPlottable(*plottable);
    if (colourIndex)
        (void)layer->SetColor(host::Color::FromIndex(*colourIndex));
    (void)layer->SetFrozen(frozen);
    return static_cast<bool>(table->Add(std::move(layer)));
}

}  // namespace

int PutOnLayer(host::ObjectId entityId, const std::wstring& layerName,
               std::optional<bool> plottable, std::optional<int> colourIndex, bool frozen)
{
    host::Database* db = entityId.GetDatabase();
    if (db == nullptr || !ReadyLayer(*db, layerName, plottable, colourIndex, frozen))
        return -1;
    auto entity = host::OpenForWrite<host::Entity>(entityId);
    if (!entity)
        return -1;
    (void)entity->SetLayer(layerName);
    if (const auto* reference = host::Cast<host::BlockReference>(entity.get()))
        for (const host::ObjectId attribute : reference->AttributeIds())
            if (auto opened = host::OpenForWrite<host::Entity>(attribute))
                (void)opened->SetLayer(layerName);
    return 0;
}

void EraseLayers(const host::StringList& layerNames)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    for (const std::wstring& name : layerNames) {
        host::ObjectId id;
        {
            auto table = host::OpenForRead<host::SymbolTable>(db->LayerTableId());
            if (!table)
                return;
            const auto found = table->GetId(name);
            if (!found)
                continue;
            id = *found;
        }
        if (auto layer = host::OpenForWrite<host::LayerRecord>(id))
            (void)layer->Erase();
    }
}

}  // namespace gentani
