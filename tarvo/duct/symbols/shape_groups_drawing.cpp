// The outline of a generated fitting drawn into its block definition.
#include "tarvo/duct/symbols/shape_groups_drawing.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/ellipse_geometry.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/symbols/group_styles.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "hostutil/entities.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace tarvo::duct {
namespace {

// The kind of a node that marks a connection without being drawn.
constexpr int kKindConnectMarker = 99;

// What a new entity takes from the working drawing before the node's styles are applied: its
// current layer (kept by nodes of no known layer) and linetype scale. Read once per list, since
// asking the drawing for them at every entity costs more than drawing it.
struct EntityDefaults {
    std::wstring layer;
    double linetypeScale = 1.0;

    EntityDefaults()
    {
        host::PointEntity probe;
        probe.SetDatabaseDefaults();
        layer = probe.Layer();
        linetypeScale = probe.LinetypeScale();
    }
    void ApplyTo(host::Entity& entity) const
    {
        (void)entity.SetLayer(layer);
        if (linetypeScale != 1.0)
            (void)entity.SetLinetypeScale(linetypeScale);
    }
};

// The span of a group arc at whole degrees: from the smaller of start and start + sweep (360
// added when negative) to the larger, each rounded to a whole degree (360 taken off once).
ArcSpanRad WholeDegreeArcSpan(double startDeg, double sweepDeg)
{
    double low = std::min(startDeg, startDeg + sweepDeg);
    const double high = std::max(startDeg, startDeg + sweepDeg);
    if (low < 0.0)
        low += 360.0;
    return {ApiComn_ConvToRadian(low), ApiComn_ConvToRadian(high)};
}

// The curve or line of a node; null for a point, a marker, an unknown kind or a shape the host
// refuses.
std::unique_ptr<host::Entity> CurveOf(const KXEntity& item, const EntityDefaults& defaults,
                                      const GroupDrawingRules& rules)
{
    const double* v = item.value;
    const host::Point3d centre(v[0], v[1], v[2]);
    const host::Vector3d up(0.0, 0.0, 1.0);
    std::unique_ptr<host::Entity> curve;
    switch (item.kind) {
        case ductform::kKindLine:
            curve = std::make_unique<host::Line>(centre, host::Point3d(v[3], v[4], v[5]));
            break;
        case ductform::kKindCircle:
            curve = std::make_unique<host::Circle>(centre, up, v[3]);
            break;
        case ductform::kKindArc: {
            const ArcSpanRad span =
                rules.wholeDegreeAngles ? WholeDegreeArcSpan(v[4], v[5]) : GroupArcSpan(v[4], v[5]);
            curve = std::make_unique<host::Arc>(centre, up, v[3], span.startRad, span.endRad);
            break;
        }
        case ductform::kKindEllipse: {
            host::Ellipse* ellipse = nullptr;
            const double startRad =
                rules.wholeDegreeAngles ? ApiComn_ConvToRadian(v[6]) : GroupAngleRad(v[6]);
            const double endRad =
                rules.wholeDegreeAngles ? ApiComn_ConvToRadian(v[7]) : GroupAngleRad(v[7]);
            if (RootComn_CreateEllipse(&ellipse, centre, v[3], v[4], v[5], startRad, endRad) != 0)
                return nullptr;
            return std::unique_ptr<host::Entity>(ellipse);
        }
        default:
            return nullptr;
    }
    defaults.ApplyTo(*curve);
    return curve;
}

// Draws one node; markers go to markers, drawn connection points to connectPoints.
void DrawNode(host::BlockRecord& record, const KXGroup& node, const EntityDefaults& defaults,
              const GroupDrawingRules& rules, std::vector<host::Point3d>* connectPoints,
              std::vector<host::Point3d>& markers)
{
    const KXEntity& item = *node.item;
    const double* v = item.value;
    std::wstring layerName;
    host::ObjectId layerId;
    switch (item.kind) {
        case kKindConnectMarker:
            if (!rules.connectMarkers) {
                ReportUnknownElement(item.kind);
                return;
            }
            markers.emplace_back(v[0], v[1], v[2]);
            return;
        case ductform::kKindPoint: {
            const int layerResult = DuctCore_GetGroupLayer(node, layerName, layerId);
            if (layerResult == 0 && host::EqualCaseless(layerName, KXARRANGE_LAYER))
                return;
            const host::Point3d at(v[0], v[1], v[2]);
            auto point = std::make_unique<host::PointEntity>(at);
            defaults.ApplyTo(*point);
            DuctCore_SetGroupLinetype(*point, node.lineType, node.widthClass);
            DuctCore_SetGroupLayer(*point, layerResult, layerName, layerId);
            if (connectPoints != nullptr && host::EqualCaseless(point->Layer(), KXCONECT_LAYER))
                connectPoints->push_back(at);
            AppendPlain(record, std::move(point));
            return;
        }
        case ductform::kKindLine:
        case ductform::kKindCircle:
        case ductform::kKindArc:
        case ductform::kKindEllipse: {
            const int layerResult = DuctCore_GetGroupLayer(node, layerName, layerId);
            std::unique_ptr<host::Entity> curve = CurveOf(item, defaults, rules);
            if (curve == nullptr)
                return;
            StyleGroupEntity(*curve, node, layerResult, layerName, layerId,
                             item.kind == ductform::kKindLine);
            AppendPlain(record, std::move(curve));
            return;
        }
        default:
            ReportUnknownElement(item.kind);
            return;
    }
}

}  // namespace

void MakeEquipmentOrigin(host::PointEntity& point)
{
    (void)point.SetPosition(host::Point3d(0.0, 0.0, 0.0));
    if (host::Database* db = host::WorkingDatabase())
        (void)host::FindOrAddLayer(*db, KXARRANGE_LAYER);
    (void)point.SetLayer(KXARRANGE_LAYER);
    (void)point.SetLinetype(L"CONTINUOUS");
    (void)point.SetLineWeight(host::LineWeight::W000);
}

void AppendEquipmentOrigin(host::BlockRecord& record)
{
    auto mark = std::make_unique<host::PointEntity>(host::Point3d(0.0, 0.0, 0.0));
    MakeEquipmentOrigin(*mark);
    AppendPlain(record, std::move(mark));
}

}  // namespace tarvo::duct

namespace tarvo::duct {

int DrawShapeGroupsByRules(host::BlockRecord& record, const KXGroup* groups,
                           std::vector<host::Point3d>* connectPoints,
                           const GroupDrawingRules& rules)
{
    const KXGroup* first = FirstGroupNode(groups);
    if (first == nullptr)
        return -1;
    if (connectPoints != nullptr)
        connectPoints->clear();
    AppendEquipmentOrigin(record);
    const EntityDefaults defaults;
    std::vector<host::Point3d> markers;
    for (const KXGroup* node = first; node != nullptr; node = node->next)
        if (node->item != nullptr && !(rules.skipRecordNodes && IsRecordNode(*node)))
            DrawNode(record, *node, defaults, rules, connectPoints, markers);
    if (!markers.empty() && connectPoints != nullptr) {
        connectPoints->clear();
        // Exactly two markers give three arm points, the second one twice.
        if (markers.size() == 2)
            *connectPoints = {markers[0], markers[1], markers[1]};
    }
    return 0;
}

}  // namespace tarvo::duct

int DuctCore_DrawShapeGroups(host::BlockRecord& record, const KXGroup* groups,
                             std::vector<host::Point3d>* connectPoints)
{
    return tarvo::duct::DrawShapeGroupsByRules(record, groups, connectPoints, {});
}

int DuctCore_AppendGroupToBlock(host::BlockRecord& record, const KXGroup* groups,
                                std::vector<host::Point3d>* connectPoints)
{
    return DuctCore_DrawShapeGroups(record, groups, connectPoints);
}
