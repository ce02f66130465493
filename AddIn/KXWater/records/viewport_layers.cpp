/*
 * Ties a layer to one viewport through freezes set in the other viewports, which FloatingViewports
 * lists across all layouts.
 */
#include "AddIn/KXWater/records/viewport_layers.h"

#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/records/scale_layers.h"
#include "kxcomn/data/current_properties.h"

#include "host/db/database.h"
#include "host/db/entities/viewport.h"
#include "host/db/symbol_table.h"

namespace kxwater {

bool KeepLayerToViewport(host::Database& db, const std::wstring& layer, host::ObjectId owner)
{
    host::ObjectId layerId;
    if (auto table = db.OpenForRead<host::LayerTable>(db.LayerTableId())) {
        auto id = table->GetId(layer);
        // Tested before any viewport is changed, so false means that nothing was done.
        if (!id)
            return false;
        layerId = *id;
    }
    const std::wstring ownerHandle = Water_HandleText(owner);
    for (host::ObjectId id : FloatingViewports(db)) {
        // The owner is skipped, not thawed: a freeze it already has for this layer stays. A null
        // owner has an empty handle text, which matches no viewport, so the layer is then frozen
        // in all of them.
        if (Water_HandleText(id) == ownerHandle)
            continue;
        if (auto viewport = db.OpenForWrite<host::Viewport>(id))
            (void)viewport->FreezeLayers({layerId});
    }
    (void)KxComn_layerFreez(layer.c_str(), false);
    return true;
}

}  // namespace kxwater
