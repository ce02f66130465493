// Construction lines as entities on their layer.
#include "AddIn/GuideLine/area/guide_output.h"

#include "hostutil/entities.h"
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/xline.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace guideline {

namespace {

// True when the layer exists afterwards. A layer already in the table is left exactly as it is, so
// colorIndex matters only on first use and a user's later changes to the layer stay.
bool EnsureLayer(std::wstring_view layerName, int colorIndex)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    auto table = db->OpenForWrite<host::LayerTable>(db->LayerTableId());
    if (!table)
        return false;
    if (table->Has(layerName))
        return true;
    auto record = std::make_unique<host::LayerRecord>(layerName);
    if (colorIndex > 0)
        (void)record->SetColor(host::Color::FromIndex(colorIndex));
    (void)record->SetLineWeight(host::LineWeight::Default);
    // The table takes ownership of the record here; record must not be used after the move.
    return static_cast<bool>(table->Add(std::move(record)));
}

// The direction start -> end as the kernel measures it, 360 taken as 0.
double DirectionRad(const host::Point3d& start, const host::Point3d& end)
{
    // Only x and y go to the kernel, so the angle is the one seen in plan, whatever the z values.
    kxcomn::esg::Point from{start.x, start.y}, to{end.x, end.y};
    // The kernel's return code is ignored; the 0 set here is the direction used if it writes no
    // angle.
    double angleDeg = 0.0;
    (void)Esg_get_angle(&from, &to, &angleDeg);
    // For example 360 becomes 0 and 90 becomes pi/2.
    if (angleDeg >= 360.0)
        angleDeg = 0.0;
    return angleDeg * std::numbers::pi / 180.0;
}

}  // namespace

// The layer has to exist before the entity can be put on it by name, hence the order. The entity
// does not need to be in the drawing yet; PlaceGuideLine calls this before appending it.
bool AssignLayer(host::Entity& entity, std::wstring_view layerName, int colorIndex)
{
    if (!EnsureLayer(layerName, colorIndex))
        return false;
    return entity.SetLayer(layerName) == host::Status::Ok;
}

bool PlaceGuideLine(const GuideSettings& settings, const Segment& segment, host::ObjectIdList& ids)
{
    host::Entity* entity = nullptr;
    // For kind 2 the segment gives only a base point and a direction, so its length has no
    // influence. Any other kind draws the segment from end to end.
    if (settings.m_lineKind == 2) {
        const double theta = DirectionRad(segment.start, segment.end);
        host::Xline* xline = nullptr;
        (void)ApiComn_CreateXLine(&xline, segment.start,
                                  host::Vector3d(std::cos(theta), std::sin(theta), 0));
        entity = xline;
    } else {
        host::Line* line = nullptr;
        (void)ApiComn_CreateLine(&line, segment.start, segment.end);
        entity = line;
    }
    if (entity == nullptr)
        return false;
    // From here each return path frees the entity unless it is released below.
    std::unique_ptr<host::Entity> owner(entity);
    (void)AssignLayer(*entity, KXGUIDELINE_LAYER, settings.m_layerColor);
    (void)entity->SetColor(host::Color::ByLayer());
    (void)entity->SetLinetype(L"ByLayer");
    (void)entity->SetLineWeight(host::LineWeight::ByLayer);
    host::ObjectId id;
    const int added = ApiComn_AddEntity(owner.get(), &id);
    // The drawing takes the entity once it is appended, also when its redraw failed (1 then
    // comes with an id); 1 without an id and 2 leave it ours.
    if (!id.IsNull() || added == 3)
        (void)owner.release();
    // Code 3 without an id gives up ownership above and still reports false, so ids receives only
    // usable ids.
    if (id.IsNull())
        return false;
    ids.push_back(id);
    return true;
}

}  // namespace guideline
