#include "AddIn/Steel3D/layers.h"

#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <optional>

namespace {

// Adds the layer to the working drawing when it lacks it; color none keeps the default colour.
void EnsureSteelLayer(const std::wstring& name, const std::optional<host::Color>& color)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    auto table = host::OpenForWrite<host::LayerTable>(db->LayerTableId());
    if (!table || table->Has(name))
        return;
    auto layer = std::make_unique<host::LayerRecord>(name);
    if (color)
        (void)layer->SetColor(*color);
    (void)layer->SetOff(false);
    (void)layer->SetFrozen(false);
    (void)layer->SetFrozenInNewViewports(false);
    (void)layer->SetLocked(false);
    (void)layer->SetLinetype(L"Continuous");
    (void)layer->SetLineWeight(host::LineWeight::Default);
    (void)table->Add(std::move(layer));
}

// An entity open for read is upgraded for the change and put back to read, so whoever opened
// it closes it as they opened it.
void PutOnSteelLayer(host::Entity& entity, const std::wstring& name)
{
    const bool upgrade = entity.IsDatabaseResident() && !entity.IsWriteEnabled();
    if (upgrade && entity.UpgradeOpen() != host::Status::Ok)
        return;
    (void)entity.SetLayer(name);
    if (upgrade)
        (void)entity.DowngradeOpen();
}

}  // namespace

int Steel3D_SetLayer(host::Entity& entity, const std::wstring& layer, int colorIndex)
{
    EnsureSteelLayer(
        layer, colorIndex > 0 ? std::optional(host::Color::FromIndex(colorIndex)) : std::nullopt);
    PutOnSteelLayer(entity, layer);
    return 0;
}

int Steel3D_SetLayerColor(host::Entity& entity, const std::wstring& layer, const host::Color& color)
{
    EnsureSteelLayer(layer, color);
    PutOnSteelLayer(entity, layer);
    return 0;
}

bool Steel_EnsureLayer(const std::wstring& name, host::ObjectId& id)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // The table's names compare without case; it is opened for write only to add the layer.
    if (auto read = host::OpenForRead<host::LayerTable>(db->LayerTableId())) {
        if (auto existing = read->GetId(name)) {
            id = *existing;
            return true;
        }
    }
    auto table = host::OpenForWrite<host::LayerTable>(db->LayerTableId());
    if (!table)
        return false;
    auto added = table->Add(std::make_unique<host::LayerRecord>(name));
    if (!added)
        return false;
    id = *added;
    return true;
}
