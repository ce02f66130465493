/*
 * Finds the viewport that annotation belongs to and ties a layer to it. The lookup goes from the
 * current viewport to its clip entity and on to that entity's extended data; a boundary without a
 * record still counts, with rotation 0.
 */
#include "AddIn/KXWater/annotation/annotation_viewport.h"

#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/app/water_settings.h"
#include "AddIn/KXWater/records/frame_record.h"
#include "AddIn/KXWater/records/viewport_layers.h"
#include "AddIn/shared/xdata_strings.h"
#include "kxcomn/data/current_properties.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/viewport.h"
#include "host/db/open.h"
#include "host/editor/layout_viewport.h"

namespace kxwater {

std::optional<AnnotationViewport> CurrentAnnotationViewport()
{
    AnnotationViewport found;
    found.viewport = host::CurrentViewportId();
    if (found.viewport.IsNull())
        return std::nullopt;
    // A viewport that cannot be opened leaves the boundary null, so it ends in the same empty
    // result as one without a clip entity.
    if (auto viewport = host::OpenForRead<host::Viewport>(found.viewport))
        found.boundary = viewport->ClipEntityId();
    if (found.boundary.IsNull())
        return std::nullopt;
    host::StringList record;
    if (kxaddin::ReadXDataStrings(found.boundary, kWaterApp, record) && !record.empty())
        found.rotationDeg = host::WtoF(record.front());
    return found;
}

double LeaderTurnForRotation(double rotationDeg)
{
    // 30 gives 330 and -30 gives 30, so any rotation short of a full turn comes out non-negative.
    return rotationDeg > 0.0 ? 360.0 - rotationDeg : -rotationDeg;
}

std::wstring KeepAnnotationLayer(const std::wstring& base, host::ObjectId viewport)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    const std::wstring layer = ViewportLayerName(base, Water_HandleText(viewport));
    (void)KxComn_createLayer(layer.c_str(), nullptr);
    (void)KeepLayerToViewport(*db, layer, viewport);
    return layer;
}

}  // namespace kxwater
