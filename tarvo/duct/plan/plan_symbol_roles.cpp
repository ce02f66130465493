// The shared building blocks of the plan symbol drawers' role tables.
#include "tarvo/duct/plan/plan_symbol_roles.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/plan/riser_elbow_points.h"
#include "tarvo/duct/symbols/fitting_primitives.h"
#include "tarvo/duct/symbols/symbol_drawing.h"

#include "hostutil/entities.h"

#include "host/db/block_record.h"
#include "host/db/entities/circle.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <string>

namespace tarvo::duct {

std::wstring LayerNameOf(host::ObjectId layer)
{
    if (layer.IsNull())
        return {};
    auto record = host::OpenForRead<host::LayerRecord>(layer);
    return record ? record->Name() : std::wstring();
}

}  // namespace tarvo::duct

namespace tarvo::duct::plan {

namespace {

bool Contains(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool HeldBySlot(const RefitResult& refit, host::ObjectId id)
{
    return std::any_of(refit.slotIds.begin(), refit.slotIds.end(),
                       [&](const host::ObjectIdList& ids) { return Contains(ids, id); });
}

}  // namespace

Role RoleOf(const RoleGeometry& geometry, Appearance appearance, std::wstring_view layer)
{
    Role role;
    role.geometry = geometry;
    role.appearance = appearance;
    role.layer = std::wstring(layer);
    return role;
}

Role ByBlockLineRole(const host::Point3d& start, const host::Point3d& end,
                     std::wstring_view layer)
{
    return RoleOf(RoleGeometry::Line(start, end), Appearance::ByBlock, layer);
}

Role ConnectionPointRole(const host::Point3d& at)
{
    return RoleOf(RoleGeometry::Point(at), Appearance::Connection);
}

std::vector<Role> LineRoles(const std::vector<PlanSegment>& segments, Appearance appearance,
                            std::wstring_view layer)
{
    std::vector<Role> roles;
    roles.reserve(segments.size());
    for (const PlanSegment& s : segments)
        roles.push_back(RoleOf(RoleGeometry::Line(s.start, s.end), appearance, layer));
    return roles;
}

std::vector<Role> CircleRoles(const std::vector<double>& radii, Appearance appearance,
                              std::wstring_view layer)
{
    std::vector<Role> roles;
    roles.reserve(radii.size());
    for (const double radius : radii)
        roles.push_back(RoleOf(RoleGeometry::Circle(host::Point3d(), radius), appearance, layer));
    return roles;
}

std::vector<Role> ConnectionRoles(const std::vector<host::Point3d>& points)
{
    std::vector<Role> roles;
    roles.reserve(points.size());
    for (const host::Point3d& point : points)
        roles.push_back(ConnectionPointRole(point));
    return roles;
}

RoleSlot ConnectionSlot(const std::vector<host::Point3d>& points, Missing missing)
{
    return {RoleKind::Point, ConnectionRoles(points), missing};
}

PlanSegment EndTickSegment(double angleDeg, const host::Point3d& point)
{
    PlanSegment tick;
    (void)DuctCore_GetBothSidePoints(angleDeg, point, tick.start, tick.end);
    return tick;
}

std::vector<Role> EndTickRoles(bool wanted, double armDeg, const host::Point3d& point)
{
    if (!wanted)
        return {};
    const PlanSegment tick = EndTickSegment(armDeg, point);
    return {RoleOf(RoleGeometry::Line(tick.start, tick.end), Appearance::Keep)};
}

Role SectionArcRole(const SectionArcAngles& angles)
{
    return RoleOf(RoleGeometry::Arc(host::Point3d(), symbols::kRoundRadius,
                                    ApiComn_ConvToRadian(angles.startDeg),
                                    ApiComn_ConvToRadian(angles.endDeg)),
                  Appearance::ByBlock);
}

ReuseRule RuleFor(RoleKind kind, unsigned layers, std::size_t slot, Surplus surplus)
{
    ReuseRule rule{kind, layers, {}, surplus};
    if (slot != kNoSlot)
        rule.slots.push_back(slot);
    return rule;
}

void AddConnectionPointRules(RoleTable& table, std::size_t portSlot)
{
    table.rules.push_back(RuleFor(RoleKind::Point, layer_class::kConnection, portSlot,
                                  kLeaveSurplus));
    table.rules.push_back(RuleFor(RoleKind::Point, layer_class::kHide, kNoSlot, kParkCollapsed));
}

int DrawerStatus(const RefitResult& result)
{
    return result.status == 0 ? 0 : -1;
}

void ForEachLooseEntity(host::BlockRecord& record, const RefitResult& refit, RoleKind kind,
                        unsigned layers, const std::function<void(host::Entity&)>& touch)
{
    for (const host::ObjectId id : record.EntityIds()) {
        if (HeldBySlot(refit, id))
            continue;
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity || KindOf(*entity) != kind || (LayerClassOf(entity->Layer()) & layers) == 0)
            continue;
        touch(*entity);
    }
}

void ParkLooseCircles(host::BlockRecord& record, const RefitResult& refit, double radius)
{
    ForEachLooseEntity(record, refit, RoleKind::Circle, layer_class::kAny,
                       [&](host::Entity& entity) {
                           auto& circle = static_cast<host::Circle&>(entity);
                           (void)circle.SetCenter(host::Point3d());
                           (void)circle.SetRadius(radius);
                           PutOnLayer(circle, KXSHELTER_LAYER);
                       });
}

void ForEachNewEntity(host::BlockRecord& record, const host::ObjectIdList& before,
                      const std::function<void(host::Entity&)>& touch)
{
    for (const host::ObjectId id : record.EntityIds()) {
        if (Contains(before, id))
            continue;
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            touch(*entity);
    }
}

host::ObjectId SlotEntity(const RefitResult& refit, std::size_t slot, std::size_t index)
{
    if (slot >= refit.slotIds.size() || index >= refit.slotIds[slot].size())
        return {};
    return refit.slotIds[slot][index];
}

}  // namespace tarvo::duct::plan
