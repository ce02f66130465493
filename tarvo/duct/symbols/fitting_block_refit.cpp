// The refit of a fitting's block definition from its group list.
#include "tarvo/duct/symbols/fitting_block_refit.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/ellipse_geometry.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/symbols/fitting_group_elements.h"
#include "tarvo/duct/symbols/group_hatch_loops.h"
#include "tarvo/duct/symbols/group_styles.h"
#include "tarvo/duct/symbols/hatch_writer.h"
#include "tarvo/duct/symbols/shape_groups_drawing.h"

#include "hostutil/entities_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

namespace tarvo::duct {
namespace {

constexpr int kMillimetreUnits = 4;  // INSUNITS
// Pattern scales that set the ANSI31 lines (3.175 apart at scale 1) 100 drawing units apart.
constexpr double kMillimetreHatchScale = 100.0 / 3.175;
constexpr double kOtherHatchScale = 100.0 / 0.125;
const host::Point3d kBlockOrigin(0.0, 0.0, 0.0);

// The drawable nodes of the list by kind, in list order: the i-th arc node is arcs[i]. Built
// once, so that each entity finds its node directly instead of walking the list again.
struct NodesByKind {
    std::vector<const KXGroup*> points, lines, circles, arcs, ellipses;

    explicit NodesByKind(const KXGroup* groups)
    {
        for (const KXGroup* node = FirstGroupNode(groups); node != nullptr; node = node->next) {
            if (IsRecordNode(*node))
                continue;
            const int kind = node->item != nullptr ? node->item->kind : 0;
            if (std::vector<const KXGroup*>* list = Of(kind))
                list->push_back(node);
            else
                ReportUnknownElement(kind);
        }
    }
    std::vector<const KXGroup*>* Of(int kind)
    {
        switch (kind) {
            case ductform::kKindPoint:
                return &points;
            case ductform::kKindLine:
                return &lines;
            case ductform::kKindCircle:
                return &circles;
            case ductform::kKindArc:
                return &arcs;
            case ductform::kKindEllipse:
                return &ellipses;
            default:
                return nullptr;
        }
    }
};

// The create call of the element routines for exactly one indexed node.
struct CreateCall {
    const KXGroup* cursor;
    int counter = 0;
    FittingElementCall call;

    CreateCall(const KXGroup* node, host::BlockRecord& block) : cursor(node)
    {
        call.mode = 1;
        call.count = 1;
        call.counter = &counter;
        call.cursor = &cursor;
        call.block = &block;
        call.k = 0;
    }
};

void ToShelterLayer(host::Entity& entity)
{
    if (host::Database* db = entity.GetDatabase())
        (void)host::FindOrAddLayer(*db, KXSHELTER_LAYER);
    (void)entity.SetLayer(KXSHELTER_LAYER);
}

// The degenerate forms of surplus entities: they keep their ids for a later list.
void Collapse(host::Arc& arc)
{
    DuctCore_SetArc(arc, kBlockOrigin, 0.001, 0.0, 359.0 * std::numbers::pi / 180.0);
}
void Collapse(host::Circle& circle)
{
    DuctCore_SetCircle(circle, kBlockOrigin, 0.001);
}
void Collapse(host::Line& line)
{
    DuctCore_SetLine(line, kBlockOrigin, kBlockOrigin);
}
void Collapse(host::Ellipse& ellipse)
{
    (void)RootComn_UpDateEllipse(&ellipse, kBlockOrigin, 0.002, 0.001, 0.0, 0.0,
                                 2.0 * std::numbers::pi);
}
template <class Kind>
void Park(Kind& entity, const GroupRefitRules& rules)
{
    Collapse(entity);
    if (rules.parkOnShelter)
        ToShelterLayer(entity);
}

// The arc's span in radians: from the smaller to the larger of start and start + sweep (the
// smaller one within the turn), in whole degrees when the rules say so.
ArcSpanRad NodeArcSpan(double startDeg, double sweepDeg, const GroupRefitRules& rules)
{
    if (!rules.wholeDegreeArcs)
        return GroupArcSpan(startDeg, sweepDeg);
    double low = std::min(startDeg, startDeg + sweepDeg);
    const double high = std::max(startDeg, startDeg + sweepDeg);
    if (low < 0.0)
        low += 360.0;
    return {hostutil::DialogDegreesToRadians(low), hostutil::DialogDegreesToRadians(high)};
}

// The layer step's input for each node. It depends on the node's meaning alone (the drawing's
// current layer for an outline, a fixed layer for the others), so it is looked up once per
// meaning in a refit.
class NodeLayers {
public:
    struct Layer {
        int result = -1;
        std::wstring name;
        host::ObjectId id;
    };
    const Layer& Of(const KXGroup& node)
    {
        for (const Met& met : m_met) {
            if (met.meaning == node.meaning)
                return met.layer;
        }
        Met& met = m_met.emplace_back();
        met.meaning = node.meaning;
        met.layer.result = DuctCore_GetGroupLayer(node, met.layer.name, met.layer.id);
        return met.layer;
    }

private:
    struct Met {
        std::int32_t meaning = 0;
        Layer layer;
    };
    // Few meanings occur in a list; a deque keeps each answer where it was first handed out.
    std::deque<Met> m_met;
};

// A reused entity takes its node's style: linetype and weight (unless told not to), the node's
// layer, then the colour, or for a line the fine-line option or the colour.
void RestyleReused(host::Entity& entity, const KXGroup& node, const NodeLayers::Layer& layer,
                   bool isLine, bool withLinetype = true)
{
    if (isLine) {
        StyleGroupEntity(entity, node, layer.result, layer.name, layer.id, true);
        return;
    }
    if (withLinetype)
        DuctCore_SetGroupLinetype(entity, node.lineType, node.widthClass);
    DuctCore_SetGroupLayer(entity, layer.result, layer.name, layer.id);
    DuctCore_SetGroupColor(entity);
}

host::Point3d NodePoint(const double* v, int first)
{
    return host::Point3d(v[first], v[first + 1], v[first + 2]);
}

void Refit(host::Line& line, const KXGroup& node, NodeLayers& layers, const GroupRefitRules&)
{
    const double* v = node.item->value;
    DuctCore_SetLine(line, NodePoint(v, 0), NodePoint(v, 3));
    RestyleReused(line, node, layers.Of(node), true);
}

void Refit(host::Arc& arc, const KXGroup& node, NodeLayers& layers, const GroupRefitRules& rules)
{
    const double* v = node.item->value;
    const ArcSpanRad span = NodeArcSpan(v[4], v[5], rules);
    DuctCore_SetArc(arc, NodePoint(v, 0), v[3], span.startRad, span.endRad);
    RestyleReused(arc, node, layers.Of(node), false);
}

// A reused circle keeps its linetype and weight. It takes its node's layer like every other
// kind: handed its own layer instead, a circle parked on the temporary layer would stay there,
// invisible, when a later list needs it again.
void Refit(host::Circle& circle, const KXGroup& node, NodeLayers& layers,
           const GroupRefitRules&)
{
    const double* v = node.item->value;
    DuctCore_SetCircle(circle, NodePoint(v, 0), v[3]);
    RestyleReused(circle, node, layers.Of(node), false, false);
}

// The same holds for a reused ellipse.
void Refit(host::Ellipse& ellipse, const KXGroup& node, NodeLayers& layers,
           const GroupRefitRules&)
{
    const double* v = node.item->value;
    (void)RootComn_UpDateEllipse(&ellipse, NodePoint(v, 0), v[3], v[4], v[5], GroupAngleRad(v[6]),
                                 GroupAngleRad(v[7]));
    RestyleReused(ellipse, node, layers.Of(node), false);
}

void Refit(host::PointEntity& point, const KXGroup& node, NodeLayers& layers,
           const GroupRefitRules&)
{
    DuctCore_SetPoint(point, NodePoint(node.item->value, 0));
    RestyleReused(point, node, layers.Of(node), false);
}

bool IsOnLayer(const host::Entity& entity, const std::wstring& layer)
{
    return host::EqualCaseless(entity.Layer(), layer);
}

class BlockRefit {
public:
    BlockRefit(host::BlockRecord& record, const KXGroup* groups,
               std::vector<host::Point3d>& connectPoints, const GroupRefitRules& rules)
        : m_record(record), m_nodes(groups), m_connectPoints(connectPoints), m_rules(rules)
    {
    }

    void ReuseEntities()
    {
        for (const host::ObjectId id : m_record.EntityIds()) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            if (entity)
                Reuse(*entity);
        }
    }

    void AppendMissing()
    {
        AppendArcs();
        AppendNodes(m_nodes.circles, m_circles, &DuctCore_DrawFittingCircles);
        AppendNodes(m_nodes.lines, m_lines, &DuctCore_DrawFittingLines);
        if (m_pointsMet == 0) {
            AppendOrigin();
            m_pointsMet = 1;
        }
        for (std::size_t i = m_pointsMet - 1; i < m_nodes.points.size(); ++i) {
            CreateCall element(m_nodes.points[i], m_record);
            int origin = 0;
            (void)DuctCore_DrawFittingPoints(element.call, &origin);
            if (origin != 0)
                m_originPresent = true;
        }
        AppendNodes(m_nodes.ellipses, m_ellipses, &DuctCore_DrawFittingEllipses);
        if (!m_originPresent)
            AppendOrigin();
    }

private:
    using ElementRoutine = int (*)(const FittingElementCall&);

    // The entity kinds are final classes, so each is told by its class alone; the one look-up
    // of the class costs less than a chain of casts for every entity of a large list.
    void Reuse(host::Entity& entity)
    {
        const host::ClassInfo& kind = entity.Class();
        if (&kind == &host::Line::Type()) {
            auto& line = static_cast<host::Line&>(entity);
            if (!RefitFrom(line, m_nodes.lines, m_lines))
                Park(line, m_rules);
        } else if (&kind == &host::Arc::Type()) {
            auto& arc = static_cast<host::Arc&>(entity);
            if (!RefitFrom(arc, m_nodes.arcs, m_arcs))
                Park(arc, m_rules);
        } else if (&kind == &host::Circle::Type()) {
            auto& circle = static_cast<host::Circle&>(entity);
            if (!RefitFrom(circle, m_nodes.circles, m_circles))
                Park(circle, m_rules);
        } else if (&kind == &host::PointEntity::Type()) {
            ReusePoint(static_cast<host::PointEntity&>(entity));
        } else if (&kind == &host::Ellipse::Type()) {
            auto& ellipse = static_cast<host::Ellipse&>(entity);
            if (!RefitFrom(ellipse, m_nodes.ellipses, m_ellipses))
                Park(ellipse, m_rules);
        } else if (&kind == &host::Hatch::Type()) {
            // The list's hatch is made afresh.
            (void)entity.Erase();
        }
    }

    // The next node of the kind refits the entity; false when the kind's nodes are used up.
    template <class Kind>
    bool RefitFrom(Kind& entity, const std::vector<const KXGroup*>& nodes, std::size_t& used)
    {
        if (used >= nodes.size())
            return false;
        Refit(entity, *nodes[used++], m_layers, m_rules);
        return true;
    }

    // The first point entity is the equipment origin; the next ones take the point nodes; the
    // rest wait at the origin.
    void ReusePoint(host::PointEntity& point)
    {
        const std::size_t k = m_pointsMet++;
        if (k == 0 || k > m_nodes.points.size()) {
            DuctCore_SetPoint(point, kBlockOrigin);
            if (!m_originPresent) {
                MakeEquipmentOrigin(point);
                m_originPresent = true;
            }
            return;
        }
        const KXGroup& node = *m_nodes.points[k - 1];
        const bool wasOrigin = IsOnLayer(point, KXARRANGE_LAYER);
        Refit(point, node, m_layers, m_rules);
        // Connection nodes are the ones whose layer is KXCONECT_LAYER.
        if (node.meaning == ductform::kMeanConnection)
            m_connectPoints.push_back(point.Position());
        if (wasOrigin)
            m_originPresent = true;
    }

    void AppendNodes(const std::vector<const KXGroup*>& nodes, std::size_t from,
                     ElementRoutine routine)
    {
        for (std::size_t i = from; i < nodes.size(); ++i) {
            CreateCall element(nodes[i], m_record);
            (void)routine(element.call);
        }
    }

    // The element routine draws an arc's span to three decimals: under whole-degree rules each
    // new arc is given the rounded span at once.
    void AppendArcs()
    {
        for (std::size_t i = m_arcs; i < m_nodes.arcs.size(); ++i) {
            CreateCall element(m_nodes.arcs[i], m_record);
            if (DuctCore_DrawFittingArcs(element.call) <= 0 || !m_rules.wholeDegreeArcs)
                continue;
            const host::ObjectIdList ids = m_record.EntityIds();
            if (ids.empty())
                continue;
            if (auto arc = host::OpenForWrite<host::Arc>(ids.back())) {
                const double* v = m_nodes.arcs[i]->item->value;
                const ArcSpanRad span = NodeArcSpan(v[4], v[5], m_rules);
                DuctCore_SetArc(*arc, NodePoint(v, 0), v[3], span.startRad, span.endRad);
            }
        }
    }

    void AppendOrigin()
    {
        AppendEquipmentOrigin(m_record);
        m_originPresent = true;
    }

    host::BlockRecord& m_record;
    NodesByKind m_nodes;
    std::vector<host::Point3d>& m_connectPoints;
    const GroupRefitRules& m_rules;
    std::size_t m_arcs = 0, m_circles = 0, m_lines = 0, m_ellipses = 0;
    std::size_t m_pointsMet = 0;
    bool m_originPresent = false;
    NodeLayers m_layers;
};

double HatchScaleFor(const host::BlockRecord& record)
{
    int units = 0;
    if (const host::Database* db = record.GetDatabase())
        if (const auto value = db->HeaderVar(L"INSUNITS"))
            if (const auto* whole = std::get_if<std::int16_t>(&value->value))
                units = *whole;
    return units == kMillimetreUnits ? kMillimetreHatchScale : kOtherHatchScale;
}

// The hatch code of the last outer-boundary node: the number of line families of its record.
int OuterHatchCode(const KXGroup* groups)
{
    int code = 0;
    for (const KXGroup* node = FirstGroupNode(groups); node != nullptr; node = node->next) {
        if (node->hatchRole == 1)
            code = node->hatch != nullptr ? node->hatch->familyCount : 0;
    }
    return code;
}

void AppendListHatch(host::BlockRecord& record, const KXGroup* groups,
                     const GroupRefitRules& rules)
{
    HatchLoopPoints outer;
    HatchLoopPoints inner;
    TraceGroupHatchLoops(groups, outer, inner);
    if (outer.vertices.empty())
        return;
    // Two line families cross as the net pattern; every other code hatches with single lines.
    if (rules.hatchByCode && OuterHatchCode(groups) == 2) {
        DuctCore_AddHatchToBlock(record, outer, inner, L"NET", HatchScaleFor(record),
                                 std::numbers::pi / 4.0);
        return;
    }
    DuctCore_AddHatchToBlock(record, outer, inner, L"ANSI31", HatchScaleFor(record), 0.0);
}

}  // namespace

int AppendGroupsToBlockWith(host::BlockRecord& record, const KXGroup* groups,
                            std::vector<host::Point3d>& connectPoints,
                            const GroupRefitRules& rules)
{
    connectPoints.clear();
    if (FirstGroupNode(groups) == nullptr || !record.IsWriteEnabled())
        return -1;
    BlockRefit refit(record, groups, connectPoints, rules);
    refit.ReuseEntities();
    refit.AppendMissing();
    AppendListHatch(record, groups, rules);
    return 0;
}

}  // namespace tarvo::duct

int DuctCore_AppendGroupsToBlock(host::BlockRecord& record, const KXGroup* groups,
                                 std::vector<host::Point3d>& connectPoints, const int* /*colour*/)
{
    return tarvo::duct::AppendGroupsToBlockWith(record, groups, connectPoints,
                                                tarvo::duct::GroupRefitRules{});
}
