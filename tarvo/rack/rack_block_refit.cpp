// Writing a cable-rack generator's group list into a block definition in place.
#include "tarvo/rack/rack_block_refit.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/ellipse_geometry.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/symbols/fitting_group_elements.h"
#include "tarvo/duct/symbols/group_styles.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"

#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <numbers>
#include <vector>

namespace tarvo::rack {

namespace {

// Makes a block's entities match a generator's node list, rewriting those already there before
// adding new ones. Both public writers choose a WriteRules and meet in WriteGroup, which sorts the
// nodes by kind in RackNodes, lets RackRefit::ReuseEntities walk the block, then has AppendMissing
// draw the nodes left over. The two passes share one counter per kind, holding how many nodes of
// that kind already have an entity, so reuse has to come first. Positions of connection points are
// gathered on the way, in list order.
const host::Point3d kRefitOrigin(0.0, 0.0, 0.0);
constexpr std::size_t kRefitSectionLines = 2;

// The drawable nodes of the list by kind, in list order, indexed once per write.
struct RackNodes {
    // Pointers into the caller's list, not copies: the list has to stay unchanged until the write
    // is done.
    std::vector<const KXGroup*> points, lines, circles, arcs, ellipses;

    explicit RackNodes(const KXGroup* group)
    {
        for (const KXGroup* node = duct::FirstGroupNode(group); node != nullptr;
             node = node->next) {
            // Record nodes and nodes without an item have nothing to draw. Skipping them here lets
            // RackRefit dereference item unchecked.
            if (duct::IsRecordNode(*node) || node->item == nullptr)
                continue;
            switch (node->item->kind) {
                case ductform::kKindPoint: points.push_back(node); break;
                case ductform::kKindLine: lines.push_back(node); break;
                case ductform::kKindCircle: circles.push_back(node); break;
                case ductform::kKindArc: arcs.push_back(node); break;
                case ductform::kKindEllipse: ellipses.push_back(node); break;
                default: duct::ReportUnknownElement(node->item->kind); break;
            }
        }
    }
    bool Empty() const
    {
        return points.empty() && lines.empty() && circles.empty() && arcs.empty() &&
               ellipses.empty();
    }
};

// What differs between rewriting a placed part and filling a part being built.
struct WriteRules {
    bool eraseSurplus = true;
    bool useLayer = false;
    std::wstring layer;
    int colour = 0;
};

host::Point3d NodePoint(const double* v, int first)
{
    return host::Point3d(v[first], v[first + 1], v[first + 2]);
}

bool OnConnectionLayer(const KXGroup& node)
{
    return node.meaning == ductform::kMeanConnection;
}

void ToByBlock(host::Entity& entity)
{
    entity.SetLineWeight(host::LineWeight::ByBlock);
    entity.SetColorIndex(0);
}

// A reused entity takes its node's layer and line kind, then the rack's ByBlock weight and
// colour; with the given layer (a part being built) lines, circles and ellipses go there instead.
void Restyle(host::Entity& entity, const KXGroup& node, const WriteRules& rules, bool givenLayer)
{
    DuctCore_SetGroupLinetype(entity, node.lineType, 0);
    // Arcs and points pass givenLayer as false and so keep their node's own layer even when
    // useLayer is set.
    if (givenLayer && rules.useLayer) {
        (void)entity.SetLayer(rules.layer);
    } else {
        std::wstring name;
        host::ObjectId id;
        const int result = DuctCore_GetGroupLayer(node, name, id);
        DuctCore_SetGroupLayer(entity, result, name, id);
    }
    ToByBlock(entity);
}

void Shrink(host::Arc& arc)
{
    DuctCore_SetArc(arc, kRefitOrigin, 0.001, 0.0, 359.0 * std::numbers::pi / 180.0);
}
void Shrink(host::Circle& circle)
{
    DuctCore_SetCircle(circle, kRefitOrigin, 0.001);
}
void Shrink(host::Line& line)
{
    DuctCore_SetLine(line, kRefitOrigin, kRefitOrigin);
}
void Shrink(host::Ellipse& ellipse)
{
    (void)RootComn_UpDateEllipse(&ellipse, kRefitOrigin, 0.002, 0.001, 0.0, 0.0,
                                 2.0 * std::numbers::pi);
}

void Fit(host::Line& line, const KXGroup& node)
{
    const double* v = node.item->value;
    DuctCore_SetLine(line, NodePoint(v, 0), NodePoint(v, 3));
}
void Fit(host::Circle& circle, const KXGroup& node)
{
    const double* v = node.item->value;
    DuctCore_SetCircle(circle, NodePoint(v, 0), v[3]);
}
void Fit(host::Arc& arc, const KXGroup& node)
{
    const double* v = node.item->value;
    const duct::ArcSpanRad span = duct::GroupArcSpan(v[4], v[5]);
    DuctCore_SetArc(arc, NodePoint(v, 0), v[3], span.startRad, span.endRad);
}
void Fit(host::Ellipse& ellipse, const KXGroup& node)
{
    // The centre is in value[0] to value[2]; value[3] to value[5] go through as they are, and only
    // value[6] and value[7] are converted to radians.
    const double* v = node.item->value;
    (void)RootComn_UpDateEllipse(&ellipse, NodePoint(v, 0), v[3], v[4], v[5],
                                 duct::GroupAngleRad(v[6]), duct::GroupAngleRad(v[7]));
}

// One write of one group into one block. It holds references to the block, the points vector and
// the rules, so it must not outlive the WriteGroup call that creates it. The counters start at 0
// and serve a single round of reuse and append.
class RackRefit {
public:
    RackRefit(host::BlockRecord& block, const KXGroup* group, std::vector<host::Point3d>& points,
              const WriteRules& rules, bool cutLines)
        : m_block(block), m_nodes(group), m_points(points), m_rules(rules)
    {
        // The cut is made before the block is walked, so lines past the second count as surplus.
        // With 4 line nodes and 3 lines in the block, 2 are refitted and the third is erased or
        // shrunk.
        if (cutLines && m_nodes.lines.size() > kRefitSectionLines)
            m_nodes.lines.resize(kRefitSectionLines);
    }

    bool Empty() const { return m_nodes.Empty(); }

    void ReuseEntities()
    {
        for (const host::ObjectId id : m_block.EntityIds()) {
            // An entity that cannot be opened is passed over and uses up no node; its node goes to
            // the next entity of that kind or is appended.
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                Reuse(*entity);
        }
    }

    // Relies on ReuseEntities having run: each counter is then the index of the first node without
    // an entity. With the counters still at 0 the whole group would be drawn beside what the block
    // already holds.
    void AppendMissing()
    {
        AppendNodes(m_nodes.arcs, m_arcs, &DuctCore_DrawFittingArcs);
        AppendNodes(m_nodes.circles, m_circles, &DuctCore_DrawFittingCircles);
        AppendNodes(m_nodes.lines, m_lines, &DuctCore_DrawFittingLines);
        AppendPoints();
        AppendNodes(m_nodes.ellipses, m_ellipses, &DuctCore_DrawFittingEllipses);
    }

private:
    using ElementRoutine = int (*)(const FittingElementCall&);

    void Reuse(host::Entity& entity)
    {
        // Compares the exact class by address, so a derived class matches nothing here and each
        // static_cast names the entity's own class. Entities of other classes are left as they
        // are.
        const host::ClassInfo& kind = entity.Class();
        if (&kind == &host::Line::Type())
            ReuseShape(static_cast<host::Line&>(entity), m_nodes.lines, m_lines, true);
        else if (&kind == &host::Arc::Type())
            ReuseShape(static_cast<host::Arc&>(entity), m_nodes.arcs, m_arcs, false);
        else if (&kind == &host::Circle::Type())
            ReuseShape(static_cast<host::Circle&>(entity), m_nodes.circles, m_circles, true);
        else if (&kind == &host::Ellipse::Type())
            ReuseEllipse(static_cast<host::Ellipse&>(entity));
        else if (&kind == &host::PointEntity::Type())
            ReusePoint(static_cast<host::PointEntity&>(entity));
    }

    // Pairs the n-th entity of a kind with the n-th node of that kind. With 3 line nodes and 5
    // lines, used climbs to 3 and the last 2 lines are surplus; with 3 nodes and 1 line, used
    // stops at 1 and AppendNodes draws the nodes at index 1 and 2.
    template <class Kind>
    void ReuseShape(Kind& entity, const std::vector<const KXGroup*>& nodes, std::size_t& used,
                    bool givenLayer)
    {
        if (used < nodes.size()) {
            const KXGroup& node = *nodes[used++];
            Fit(entity, node);
            Restyle(entity, node, m_rules, givenLayer);
        } else if (m_rules.eraseSurplus) {
            (void)entity.Erase();
        } else {
            Shrink(entity);
        }
    }

    // Surplus ellipses are shrunk under both rules.
    void ReuseEllipse(host::Ellipse& ellipse)
    {
        if (m_ellipses < m_nodes.ellipses.size()) {
            const KXGroup& node = *m_nodes.ellipses[m_ellipses++];
            Fit(ellipse, node);
            Restyle(ellipse, node, m_rules, true);
        } else {
            Shrink(ellipse);
        }
    }

    // Surplus points wait at the origin under both rules.
    void ReusePoint(host::PointEntity& point)
    {
        if (m_pointsUsed >= m_nodes.points.size()) {
            DuctCore_SetPoint(point, kRefitOrigin);
            return;
        }
        const KXGroup& node = *m_nodes.points[m_pointsUsed++];
        DuctCore_SetPoint(point, NodePoint(node.item->value, 0));
        Restyle(point, node, m_rules, false);
        if (OnConnectionLayer(node))
            m_points.push_back(point.Position());
    }

    void AppendNodes(const std::vector<const KXGroup*>& nodes, std::size_t from,
                     ElementRoutine routine)
    {
        // The remaining nodes may lie apart in the list, so each one is drawn by a call of its
        // own, with count 1, a fresh counter and k at 0.
        for (std::size_t i = from; i < nodes.size(); ++i) {
            const KXGroup* cursor = nodes[i];
            int counter = 0;
            FittingElementCall call;
            call.mode = m_rules.useLayer ? 2 : 1;
            call.count = 1;
            call.counter = &counter;
            call.cursor = &cursor;
            call.block = &m_block;
            call.k = 0;
            if (m_rules.useLayer) {
                call.layer = m_rules.layer.c_str();
                call.colour = &m_rules.colour;
            }
            (void)routine(call);
        }
    }

    void AppendPoints()
    {
        for (std::size_t i = m_pointsUsed; i < m_nodes.points.size(); ++i) {
            const KXGroup* cursor = m_nodes.points[i];
            int counter = 0;
            host::PointEntity* made = nullptr;
            // Here wanted is 0 and the walk covers one node, so a hit returns 1. The entity
            // belongs to the block by then and made is null, which is why the position is read
            // from the node.
            if (RackCore_PlaceGroupPoint(true, 1, counter, cursor, made, m_block, nullptr, nullptr,
                                         0) == 1 &&
                OnConnectionLayer(*m_nodes.points[i]))
                m_points.push_back(NodePoint(m_nodes.points[i]->item->value, 0));
        }
    }

    host::BlockRecord& m_block;
    RackNodes m_nodes;
    std::vector<host::Point3d>& m_points;
    const WriteRules& m_rules;
    std::size_t m_arcs = 0, m_circles = 0, m_lines = 0, m_ellipses = 0, m_pointsUsed = 0;
};

int WriteGroup(host::BlockRecord& block, const KXGroup* group, std::vector<host::Point3d>& points,
               const WriteRules& rules, bool cutLines)
{
    // Cleared ahead of the checks, so a failed write leaves no old points behind.
    points.clear();
    if (!block.IsWriteEnabled())
        return -1;
    RackRefit refit(block, group, points, rules, cutLines);
    // Tested before any entity is touched: an empty group would otherwise turn every line, arc,
    // circle, ellipse and point of the block into surplus.
    if (refit.Empty())
        return -1;
    refit.ReuseEntities();
    refit.AppendMissing();
    return 0;
}

bool InSectionDrawing()
{
    return CurrentRackDocumentKind() == RackDocumentKind::LinkedSection;
}

}  // namespace

int RackCore_WriteGroupToBlock(host::BlockRecord& block, const KXGroup* group,
                               std::vector<host::Point3d>& points)
{
    return WriteGroup(block, group, points, WriteRules{},
                      RackSectionLineLimit && InSectionDrawing());
}

int RackCore_WriteGroupToNewBlock(host::BlockRecord& block, const KXGroup* group,
                                  std::vector<host::Point3d>& points, bool useLayer,
                                  const std::wstring& layer, int colour)
{
    WriteRules rules;
    rules.eraseSurplus = false;
    rules.useLayer = useLayer;
    rules.layer = layer;
    rules.colour = colour;
    return WriteGroup(block, group, points, rules, InSectionDrawing());
}

int RackCore_PlaceGroupPoint(bool create, int count, int& counter, const KXGroup*& cursor,
                             host::PointEntity*& point, host::BlockRecord& block,
                             const KXGroup** found, const KXEntity** element, int wanted)
{
    const KXGroup* hit = nullptr;
    // The limit counts nodes of any kind, not just points. For line, point, point with counter 0,
    // wanted 1 and count 3, the line is passed uncounted, the first point raises counter to 1 and
    // the second is the hit, giving 2; with count 2 the walk ends without a hit and gives 1.
    for (int walked = 0; cursor != nullptr && walked < count; ++walked) {
        const KXGroup* node = cursor;
        // Moved on before the test, so after a hit cursor already stands on the following node.
        cursor = cursor->next;
        if (node->item == nullptr || node->item->kind != ductform::kKindPoint)
            continue;
        if (counter == wanted) {
            hit = node;
            break;
        }
        ++counter;
    }
    if (hit == nullptr)
        return wanted;
    if (found != nullptr)
        *found = hit;
    if (element != nullptr)
        *element = hit->item;
    const host::Point3d at = NodePoint(hit->item->value, 0);
    std::wstring name;
    host::ObjectId layerId;
    const int layer = DuctCore_GetGroupLayer(*hit, name, layerId);
    if (create) {
        auto made = std::make_unique<host::PointEntity>(at);
        DuctCore_SetGroupLinetype(*made, hit->lineType, 0);
        DuctCore_SetGroupLayer(*made, layer, name, layerId);
        (void)block.AppendEntity(std::move(made));
        point = nullptr;
    } else if (point != nullptr) {
        DuctCore_SetPoint(*point, at);
        DuctCore_SetGroupLinetype(*point, hit->lineType, 0);
        DuctCore_SetGroupLayer(*point, layer, name, layerId);
    }
    // Also reached when create is false and point is null: the node is then only looked up.
    return wanted + 1;
}

}  // namespace tarvo::rack
