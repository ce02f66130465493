// Turning a cable-rack generator's group list into block entities.
#include "tarvo/rack/rack_shape_groups.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/resources.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace tarvo::rack {

namespace {

// Walks a linked list of shape nodes and appends an entity to a block under construction for each
// node whose item has a known kind. A node's meaning is first turned into a layer code, the item's
// kind then decides which entity is built from its value array, and the code settles how the layer
// is applied. Connection points are gathered on the same walk. The step that picks the layer and
// the step that applies it share the codes 0, 1 and -1, so the two must change together.
double RackShapeRadians(double degrees)
{
    return std::round(degrees) * std::numbers::pi / 180.0;
}

}  // namespace

int GetShapeGroupLayer(const KXGroup& node, std::wstring& layerName, host::ObjectId& layerId)
{
    switch (node.meaning) {
        case ductform::kMeanOutline:
            // With no working database the id stays as the caller passed it, though the answer is
            // still 1.
            if (host::Database* db = host::WorkingDatabase())
                layerId = db->CurrentLayer();
            return 1;
        case ductform::kMeanHiding:
            layerName = KXHIDE_LAYER;
            return 0;
        case ductform::kMeanConnection:
            layerName = KXCONECT_LAYER;
            return 0;
        default:
            layerName = LoadText(res::kUnknownGroupLayer);
            return -1;
    }
}

void SetShapeEntityLayer(int how, host::Entity& entity, const std::wstring& layerName,
                         host::ObjectId layerId)
{
    if (how == 0) {
        entity.SetLayer(layerName);
    } else if (how == 1) {
        // The id is resolved to a name first; if the layer record does not open, the entity keeps
        // the layer it has.
        if (auto layer = host::OpenForRead<host::LayerRecord>(layerId))
            entity.SetLayer(layer->Name());
    }
}

int AddShapeGroupsToBlock(host::BlockRecord& block, const KXGroup* list,
                          std::vector<host::Point3d>& points)
{
    // This test comes before the clear, so a null list leaves the caller's earlier points in
    // place.
    if (list == nullptr)
        return -1;
    points.clear();
    for (const KXGroup* node = list; node != nullptr; node = node->next) {
        const KXEntity* item = node->item;
        if (item == nullptr)
            continue;
        std::wstring layerName;
        host::ObjectId layerId;
        const int how = GetShapeGroupLayer(*node, layerName, layerId);
        const double* v = item->value;
        std::unique_ptr<host::Entity> entity;
        switch (item->kind) {
            case ductform::kKindPoint:
                entity = std::make_unique<host::PointEntity>(host::Point3d{v[0], v[1], v[2]});
                // Points on the hidden-line layer also answer 0, so the name must be compared too
                // before a point counts as a connection.
                if (how == 0 && host::CompareCaseless(layerName, KXCONECT_LAYER) == 0)
                    points.push_back({v[0], v[1], v[2]});
                break;
            case 2:
                entity = std::make_unique<host::Line>(host::Point3d{v[0], v[1], v[2]},
                                                      host::Point3d{v[3], v[4], v[5]});
                break;
            case 3:
                entity = std::make_unique<host::Circle>(host::Point3d{v[0], v[1], v[2]},
                                                        host::Vector3d{0, 0, 1}, v[3]);
                break;
            case 4: {
                // The fifth value is the start angle and the sixth a signed sweep, both in
                // degrees. Ordering the two ends turns a negative sweep into the same arc drawn
                // forwards: start 90 with sweep -90 gives 0 to 90. Each end is then rounded to a
                // whole degree, so 44.6 becomes 45.
                const double from = std::min(v[4], v[4] + v[5]);
                const double to = std::max(v[4], v[4] + v[5]);
                entity = std::make_unique<host::Arc>(host::Point3d{v[0], v[1], v[2]},
                                                     host::Vector3d{0, 0, 1}, v[3],
                                                     RackShapeRadians(from), RackShapeRadians(to));
                break;
            }
            default:
                host::Print(host::Format(LoadText(res::kUnknownElement), item->kind));
                // No entity was built here, so the node must be left before the property calls
                // below use the null pointer.
                continue;
        }
        // A point takes only a layer named for it; a current-layer point keeps its default.
        if (item->kind != ductform::kKindPoint || how == 0)
            SetShapeEntityLayer(how, *entity, layerName, layerId);
        entity->SetLineWeight(host::LineWeight::ByBlock);
        entity->SetColorIndex(0);
        entity->SetLinetype(L"ByBlock");
        (void)block.AppendEntity(std::move(entity));
    }
    return 0;
}

}  // namespace tarvo::rack
