/*
 * Freezes and thaws layers by name according to the frame's scale and the space being shown.
 * Water_ApplyScaleLayers gets the scale from the frame block's record, then passes the scale
 * layers and the per-viewport annotation layers to SetLayerFrozen. FloatingViewports supplies the
 * viewports whose handles complete the annotation layers' names. The regeneration is requested
 * last, so that it follows all the layer changes.
 */
#include "AddIn/KXWater/records/scale_layers.h"

#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/app/water_settings.h"
#include "AddIn/KXWater/records/frame_record.h"
#include "hostutil/commands.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/viewport.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace kxwater {

namespace {

void SetLayerFrozen(host::Database& db, const std::wstring& name, bool frozen)
{
    host::ObjectId layer;
    // Only the id is taken from the table, which is released before the record is opened for
    // write.
    if (auto table = db.OpenForRead<host::LayerTable>(db.LayerTableId())) {
        auto id = table->GetId(name);
        if (!id)
            return;  // missing layers are skipped
        layer = *id;
    }
    // A layer that cannot be opened or changed is passed over, so the remaining ones are still
    // set.
    if (auto record = db.OpenForWrite<host::LayerRecord>(layer))
        (void)record->SetFrozen(frozen);
}

void ApplyScaleClass(host::Database& db, bool modelTab, ScaleClass shown)
{
    struct Pair {
        ScaleClass scale;
        const std::wstring* plain;
        const std::wstring* fine;
    };
    const Pair pairs[] = {{ScaleClass::OneToOne, &KXWM_1_1_LAYER, &KXWM_16_1_LAYER},
                          {ScaleClass::OneTo200, &KXWM_1_200_LAYER, &KXWM_16_200_LAYER},
                          {ScaleClass::OneTo500, &KXWM_1_500_LAYER, &KXWM_16_500_LAYER}};
    for (const Pair& pair : pairs) {
        // With a frame scale of 500 on the model tab, the 1/1 and 1/200 pairs are frozen and the
        // 1/500 pair is thawed. On a layout modelTab is false, which thaws all three pairs.
        const bool frozen = modelTab && pair.scale != shown;
        SetLayerFrozen(db, *pair.plain, frozen);
        SetLayerFrozen(db, *pair.fine, frozen);
    }
}

void ApplyViewportLayers(host::Database& db, bool modelTab)
{
    // With ON these layers keep the state they have, on a layout too; any other value, or none,
    // lets the switch set them.
    if (WaterSetting(L"環境設定", L"画層表示") == L"ON")
        return;
    // Both base names are read once before the loop, as each read goes back to the settings file.
    const std::wstring bases[] = {WaterSetting(L"旗上げ", L"画層"),
                                  WaterSetting(L"ルート寸法", L"画層")};
    for (host::ObjectId viewport : FloatingViewports(db)) {
        // Not every viewport has both annotation layers; SetLayerFrozen skips a name the drawing
        // lacks.
        const std::wstring handle = Water_HandleText(viewport);
        for (const std::wstring& base : bases)
            SetLayerFrozen(db, ViewportLayerName(base, handle), modelTab);
    }
}

}  // namespace

host::ObjectIdList FloatingViewports(host::Database& db)
{
    host::ObjectIdList blocks;
    if (auto table = db.OpenForRead<host::BlockTable>(db.BlockTableId()))
        blocks = table->Records();
    host::ObjectIdList viewports;
    for (host::ObjectId blockId : blocks) {
        auto block = db.OpenForRead<host::BlockRecord>(blockId);
        // Model space is a layout block as well, so it needs its own test to be left out.
        if (!block || !block->IsLayout() || blockId == db.ModelSpaceId())
            continue;
        for (host::ObjectId id : block->EntityIds()) {
            // Opening as a Viewport also serves as the type filter: other entities on the layout
            // give nothing here.
            auto viewport = db.OpenForRead<host::Viewport>(id);
            if (viewport && viewport->Number() != 1)
                viewports.push_back(id);
        }
    }
    return viewports;
}

void Water_ApplyScaleLayers(bool modelTab, bool regenerate)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    host::Database& db = doc->GetDatabase();
    std::wstring scaleText;
    // This comes before any layer is touched, so a drawing without the record keeps its layer
    // states.
    if (!ReadFrameScale(Water_FindFrameBlock(db), scaleText))
        return;
    ApplyScaleClass(db, modelTab, ScaleClassOf(scaleText));
    ApplyViewportLayers(db, modelTab);
    if (regenerate)
        (void)ApiComn_sendCommand(L".regenall", false, false, false);
}

}  // namespace kxwater
