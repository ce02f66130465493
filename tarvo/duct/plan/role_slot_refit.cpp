// The role-slot refit: reuse in entity order, surplus, then the free roles created.
#include "tarvo/duct/plan/role_slot_refit.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/symbols/symbol_entities.h"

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
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <numbers>
#include <optional>
#include <utility>

namespace tarvo::duct {
namespace {

// Fits the entities of a block record to a table of roles in two passes. RefitBlockRoles builds a
// Refit, whose Walk hands each entity it can open to Meet, which reshapes it, treats it as surplus
// or leaves it; CreateFree then appends entities for roles still untaken, and Take moves the
// result out. Both passes share m_next, the count of roles handed out per slot, so the walk must
// be finished before creation starts. KindOf and LayerClassOf reduce an entity to the two keys
// that rules are matched on.
const host::Point3d kOrigin(0.0, 0.0, 0.0);
const host::Vector3d kUp(0.0, 0.0, 1.0);

}  // namespace

std::optional<RoleKind> KindOf(const host::Entity& entity)
{
    if (dynamic_cast<const host::Line*>(&entity) != nullptr)
        return RoleKind::Line;
    if (dynamic_cast<const host::Arc*>(&entity) != nullptr)
        return RoleKind::Arc;
    if (dynamic_cast<const host::Circle*>(&entity) != nullptr)
        return RoleKind::Circle;
    if (dynamic_cast<const host::Ellipse*>(&entity) != nullptr)
        return RoleKind::Ellipse;
    if (dynamic_cast<const host::PointEntity*>(&entity) != nullptr)
        return RoleKind::Point;
    // Meet counts an entity without a role kind as left, and Create refuses one that a maker
    // returns.
    return std::nullopt;
}

void PutOnLayer(host::Entity& entity, std::wstring_view layer)
{
    if (host::Database* db = entity.GetDatabase())
        (void)host::FindOrAddLayer(*db, layer);
    (void)entity.SetLayer(layer);
}

namespace {

// The entity's kind is geometry.kind (the caller has matched them).
void Shape(host::Entity& entity, const RoleGeometry& g)
{
    // The casts are unchecked, so each role's geometry must have the kind of its slot: Meet
    // compares the entity with the slot's kind, not with the geometry. Spare meets the condition
    // by asking ParkedForm for the entity's own kind.
    switch (g.kind) {
        case RoleKind::Line:
            DuctCore_SetLine(static_cast<host::Line&>(entity), g.a, g.b);
            break;
        case RoleKind::Arc:
            DuctCore_SetArc(static_cast<host::Arc&>(entity), g.a, g.radius, g.startRad, g.endRad);
            break;
        case RoleKind::Circle:
            DuctCore_SetCircle(static_cast<host::Circle&>(entity), g.a, g.radius);
            break;
        case RoleKind::Ellipse:
            (void)static_cast<host::Ellipse&>(entity).Set(g.a, kUp, g.majorAxis, g.ratio,
                                                          g.startRad, g.endRad);
            break;
        case RoleKind::Point:
            DuctCore_SetPoint(static_cast<host::PointEntity&>(entity), g.a);
            break;
    }
}

std::unique_ptr<host::Entity> MakeEntity(const RoleGeometry& g)
{
    switch (g.kind) {
        case RoleKind::Line:
            return std::make_unique<host::Line>(g.a, g.b);
        case RoleKind::Arc:
            return std::make_unique<host::Arc>(g.a, kUp, g.radius, g.startRad, g.endRad);
        case RoleKind::Circle:
            return std::make_unique<host::Circle>(g.a, kUp, g.radius);
        case RoleKind::Ellipse:
            return std::make_unique<host::Ellipse>(g.a, kUp, g.majorAxis, g.ratio, g.startRad,
                                                   g.endRad);
        case RoleKind::Point:
            return std::make_unique<host::PointEntity>(g.a);
    }
    // Reached only by a value outside the enum; Create takes null as no entity and leaves the role
    // free.
    return nullptr;
}

// The appearance is a parameter because Create may pass createdAppearance where Reuse passes
// role.appearance; the role itself supplies only the layer here.
void Dress(host::Entity& entity, const Role& role, Appearance appearance)
{
    switch (appearance) {
        case Appearance::Keep:
            break;
        case Appearance::ByBlock:
            (void)entity.SetLineWeight(host::LineWeight::ByBlock);
            (void)entity.SetColorIndex(0);
            (void)entity.SetLinetype(L"ByBlock");
            break;
        case Appearance::Hidden:
            PutOnLayer(entity, KXHIDE_LAYER);
            SetHiddenProperties(entity);
            break;
        case Appearance::Connection:
            PutOnLayer(entity, KXCONECT_LAYER);
            break;
    }
    if (!role.layer.empty())
        PutOnLayer(entity, role.layer);
}

RoleGeometry ParkedForm(RoleKind kind, const host::Point3d& parkPoint)
{
    switch (kind) {
        case RoleKind::Line:
            return RoleGeometry::Line(parkPoint, parkPoint);
        case RoleKind::Arc:
            // Ending at 359 degrees keeps the start and end angles apart, where a full turn would
            // make them coincide.
            return RoleGeometry::Arc(kOrigin, 0.001, 0.0, 359.0 * std::numbers::pi / 180.0);
        case RoleKind::Circle:
            return RoleGeometry::Circle(kOrigin, 0.001);
        case RoleKind::Ellipse:
            // The vector is half the major diameter, so ratio 0.5 gives a minor half axis of 0.002
            // * 0.5 = 0.001.
            return RoleGeometry::Ellipse(kOrigin, host::Vector3d(0.002, 0.0, 0.0), 0.5, 0.0,
                                         2.0 * std::numbers::pi);
        case RoleKind::Point:
            return RoleGeometry::Point(parkPoint);
    }
    return {};
}

// One refit of one record. It keeps references to the record and the table, so both must outlive
// it, and the table must not change meanwhile. m_next and m_result.slotIds are indexed in parallel
// with table.slots.
class Refit {
public:
    Refit(host::BlockRecord& record, const RoleTable& table) : m_record(record), m_table(table)
    {
        m_next.assign(table.slots.size(), 0);
        m_result.slotIds.resize(table.slots.size());
        // Sizing each id list to its slot's roles lets Meet and Create write slotIds[s][r]
        // directly, and roles nobody takes keep a null id.
        for (std::size_t i = 0; i < table.slots.size(); ++i)
            m_result.slotIds[i].assign(table.slots[i].roles.size(), host::ObjectId());
    }

    void Walk()
    {
        for (const host::ObjectId id : m_record.EntityIds()) {
            // An entity that cannot be opened for write is passed over: it takes no role and
            // enters none of the counts.
            auto entity = host::OpenForWrite<host::Entity>(id);
            if (entity)
                Meet(*entity, id);
        }
    }

    void CreateFree()
    {
        for (std::size_t s = 0; s < m_table.slots.size(); ++s) {
            const RoleSlot& slot = m_table.slots[s];
            if (slot.missing != Missing::Create)
                continue;
            // Roles are handed out in order, so the free ones are those from m_next[s] on: with
            // four roles and m_next[s] = 1, roles 1, 2 and 3 are created.
            for (std::size_t r = m_next[s]; r < slot.roles.size(); ++r)
                Create(s, r);
            m_next[s] = slot.roles.size();
        }
    }

    // Call it last, since it moves the ids out of the object.
    RefitResult Take() { return std::move(m_result); }

private:
    void Meet(host::Entity& entity, host::ObjectId id)
    {
        const std::optional<RoleKind> kind = KindOf(entity);
        const ReuseRule* rule = kind ? RuleFor(*kind, LayerClassOf(entity.Layer())) : nullptr;
        if (rule == nullptr) {
            ++m_result.left;
            return;
        }
        for (const std::size_t s : rule->slots) {
            // A slot number beyond the table, a slot of another kind and a slot that is full or
            // still waiting are passed over, and after the last one the entity goes to Spare. The
            // range test must come first because IsFree indexes the table unchecked.
            if (s >= m_table.slots.size() || m_table.slots[s].kind != *kind || !IsFree(s))
                continue;
            // m_next only grows, so a role goes to at most one entity.
            const std::size_t r = m_next[s]++;
            Reuse(entity, m_table.slots[s].roles[r]);
            m_result.slotIds[s][r] = id;
            ++m_result.reused;
            return;
        }
        Spare(entity, *kind, rule->surplus);
    }

    // The slot has a free role and, when it waits for another slot, that one is full.
    bool IsFree(std::size_t s) const
    {
        const RoleSlot& slot = m_table.slots[s];
        if (m_next[s] >= slot.roles.size())
            return false;
        const std::optional<std::size_t> waitsFor = slot.opensWhenFull;
        // If a slot waits for one with two roles, a count of 0 or 1 there keeps it shut and 2
        // opens it. A slot without roles counts as full from the start, and an index beyond the
        // table means no waiting.
        return !waitsFor || *waitsFor >= m_table.slots.size() ||
               m_next[*waitsFor] >= m_table.slots[*waitsFor].roles.size();
    }

    const ReuseRule* RuleFor(RoleKind kind, unsigned layerClass) const
    {
        // A rule for a few layer classes must stand before a kAny rule of the same kind, or it is
        // never reached.
        for (const ReuseRule& rule : m_table.rules)
            if (rule.kind == kind && (rule.layers & layerClass) != 0)
                return &rule;
        return nullptr;
    }

    void Reuse(host::Entity& entity, const Role& role)
    {
        // This runs before Dress, so a Hidden or Connection appearance still overrides the unpark
        // layer. With no unpark layer, a parked entity whose role is Keep or ByBlock and names no
        // layer stays on the temporary layer.
        if (!m_table.unparkLayer.empty() && role.layer.empty() &&
            LayerClassOf(entity.Layer()) == layer_class::kShelter)
            PutOnLayer(entity, m_table.unparkLayer);
        if (!role.keepGeometry)
            Shape(entity, role.geometry);
        Dress(entity, role, role.appearance);
    }

    void Spare(host::Entity& entity, RoleKind kind, const Surplus& surplus)
    {
        switch (surplus.action) {
            case SurplusAction::Leave:
                ++m_result.left;
                return;
            case SurplusAction::Erase:
                (void)entity.Erase();
                ++m_result.erased;
                return;
            case SurplusAction::Park:
                if (surplus.collapse)
                    Shape(entity, ParkedForm(kind, m_table.parkPoint));
                if (surplus.zeroWeight)
                    (void)entity.SetLineWeight(host::LineWeight::W000);
                // The parked entity stays in the block with its id. The next refit sees it as
                // kShelter, so a rule that includes that class can give it a role again.
                PutOnLayer(entity, KXSHELTER_LAYER);
                ++m_result.parked;
                return;
        }
    }

    void Create(std::size_t s, std::size_t r)
    {
        const Role& role = m_table.slots[s].roles[r];
        // What a maker returns is used as built; role.geometry is not applied to it.
        std::unique_ptr<host::Entity> entity = role.make ? role.make() : MakeEntity(role.geometry);
        if (!entity || KindOf(*entity) != m_table.slots[s].kind)
            return;
        // The drawing's defaults go on before Dress so that the role's appearance has the last
        // word.
        if (host::Database* db = m_record.GetDatabase())
            entity->SetDatabaseDefaults(*db);
        Dress(*entity, role, role.createdAppearance.value_or(role.appearance));
        // A refused append leaves that role free; the others are still drawn.
        if (auto appended = m_record.AppendEntity(std::move(entity))) {
            m_result.slotIds[s][r] = *appended;
            ++m_result.created;
        }
    }

    host::BlockRecord& m_record;
    const RoleTable& m_table;
    std::vector<std::size_t> m_next;  // per slot: the next free role
    RefitResult m_result;
};

}  // namespace

// Exactly one bit comes back, so RuleFor can test it against a rule's mask with a single bitwise
// and.
unsigned LayerClassOf(std::wstring_view layer)
{
    if (host::EqualCaseless(layer, KXHIDE_LAYER))
        return layer_class::kHide;
    if (host::EqualCaseless(layer, KXPRIMARY_LAYER))
        return layer_class::kRecover;
    if (host::EqualCaseless(layer, KXSHELTER_LAYER))
        return layer_class::kShelter;
    if (host::EqualCaseless(layer, KXCONECT_LAYER))
        return layer_class::kConnection;
    return layer_class::kDrawing;
}

RoleGeometry RoleGeometry::Line(const host::Point3d& start, const host::Point3d& end)
{
    RoleGeometry g;
    g.kind = RoleKind::Line;
    g.a = start;
    g.b = end;
    return g;
}

RoleGeometry RoleGeometry::Arc(const host::Point3d& centre, double radius, double startRad,
                               double endRad)
{
    RoleGeometry g;
    g.kind = RoleKind::Arc;
    g.a = centre;
    g.radius = radius;
    g.startRad = startRad;
    g.endRad = endRad;
    return g;
}

RoleGeometry RoleGeometry::Circle(const host::Point3d& centre, double radius)
{
    RoleGeometry g;
    g.kind = RoleKind::Circle;
    g.a = centre;
    g.radius = radius;
    return g;
}

RoleGeometry RoleGeometry::Ellipse(const host::Point3d& centre, const host::Vector3d& majorAxis,
                                   double ratio, double startParamRad, double endParamRad)
{
    // The two limits are ellipse parameters, not angles seen from the centre: with ratio 0.5,
    // parameter 45 degrees lies about 26.6 degrees from the major axis.
    RoleGeometry g;
    g.kind = RoleKind::Ellipse;
    g.a = centre;
    g.majorAxis = majorAxis;
    g.ratio = ratio;
    g.startRad = startParamRad;
    g.endRad = endParamRad;
    return g;
}

RoleGeometry RoleGeometry::Point(const host::Point3d& position)
{
    RoleGeometry g;
    g.kind = RoleKind::Point;
    g.a = position;
    return g;
}

RefitResult RefitBlockRoles(host::BlockRecord& record, const RoleTable& table)
{
    if (!record.IsWriteEnabled()) {
        // Here slotIds is empty rather than sized per slot, so a caller must check status before
        // indexing it.
        RefitResult refused;
        refused.status = -1;
        return refused;
    }
    Refit refit(record, table);
    refit.Walk();
    refit.CreateFree();
    return refit.Take();
}

}  // namespace tarvo::duct
