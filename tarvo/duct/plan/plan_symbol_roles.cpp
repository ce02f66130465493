// Shared steps of the riser plan drawers around the role-slot refit.
#include "tarvo/duct/plan/plan_symbol_roles.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/fitting/fitting_primitives.h"

#include "host/db/block_record.h"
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

#include <algorithm>
#include <string>

namespace tarvo::duct::plan {

namespace {

bool IsOfKind(const host::Entity& entity, RoleKind kind)
{
    switch (kind) {
        case RoleKind::Line:
            return dynamic_cast<const host::Line*>(&entity) != nullptr;
        case RoleKind::Arc:
            return dynamic_cast<const host::Arc*>(&entity) != nullptr;
        case RoleKind::Circle:
            return dynamic_cast<const host::Circle*>(&entity) != nullptr;
        case RoleKind::Ellipse:
            return dynamic_cast<const host::Ellipse*>(&entity) != nullptr;
        case RoleKind::Point:
            return dynamic_cast<const host::PointEntity*>(&entity) != nullptr;
    }
    return false;
}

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

std::vector<Role> LineRoles(const std::vector<PlanSegment>& segments, Appearance appearance,
                            std::wstring_view layer)
{
    std::vector<Role> roles;
    for (const PlanSegment& s : segments)
        roles.push_back({RoleGeometry::Line(s.start, s.end), appearance, std::wstring(layer)});
    return roles;
}

std::vector<Role> CircleRoles(const std::vector<double>& radii, Appearance appearance,
                              std::wstring_view layer)
{
    std::vector<Role> roles;
    for (const double radius : radii)
        roles.push_back(
            {RoleGeometry::Circle(host::Point3d(), radius), appearance, std::wstring(layer)});
    return roles;
}

std::vector<Role> PointRoles(const std::vector<host::Point3d>& points, Appearance appearance)
{
    std::vector<Role> roles;
    for (const host::Point3d& p : points)
        roles.push_back({RoleGeometry::Point(p), appearance, {}});
    return roles;
}

PlanSegment EndTickSegment(double angleDeg, const host::Point3d& point)
{
    PlanSegment tick;
    (void)DuctCore_GetBothSidePoints(angleDeg, point, tick.start, tick.end);
    return tick;
}

void ForEachLooseEntity(host::BlockRecord& record, const RefitResult& refit, RoleKind kind,
                        unsigned layers, const std::function<void(host::Entity&)>& touch)
{
    for (const host::ObjectId id : record.EntityIds()) {
        if (HeldBySlot(refit, id))
            continue;
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity || !IsOfKind(*entity, kind) || (LayerClassOf(entity->Layer()) & layers) == 0)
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

void PutOnLayer(host::Entity& entity, std::wstring_view layer)
{
    if (host::Database* db = entity.GetDatabase())
        (void)host::FindOrAddLayer(*db, layer);
    (void)entity.SetLayer(layer);
}

host::ObjectId SlotEntity(const RefitResult& refit, std::size_t slot, std::size_t index)
{
    if (slot >= refit.slotIds.size() || index >= refit.slotIds[slot].size())
        return {};
    return refit.slotIds[slot][index];
}

Surplus ParkedInPlace(bool zeroWeight)
{
    return {SurplusAction::Park, false, zeroWeight};
}

Surplus ParkedCollapsed(bool zeroWeight)
{
    return {SurplusAction::Park, true, zeroWeight};
}

}  // namespace tarvo::duct::plan
