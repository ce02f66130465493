// Building blocks of the riser elbow and 45-degree symbol drawers' role tables.
#include "tarvo/duct/plan/riser_symbol_roles.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/fitting/fitting_primitives.h"
#include "tarvo/duct/symbols/symbol_drawing.h"

#include "hostutil/entities.h"

namespace tarvo::duct::plan {


// Small builders that turn computed points and angles into the roles and rules a RoleTable holds.
// The tick, arc and point builders all go through RoleOf, which leaves keepGeometry,
// createdAppearance and make at their defaults, so the refit reshapes a reused entity and builds a
// new one from the same geometry.
Role RoleOf(const RoleGeometry& geometry, Appearance appearance, const std::wstring& layer)
{
    Role role;
    role.geometry = geometry;
    role.appearance = appearance;
    role.layer = layer;
    return role;
}

std::vector<Role> EndTickRoles(bool wanted, double armDeg, const host::Point3d& point)
{
    if (!wanted)
        return {};
    host::Point3d left;
    host::Point3d right;
    (void)DuctCore_GetBothSidePoints(armDeg, point, left, right);
    return {RoleOf(RoleGeometry::Line(left, right), Appearance::Keep)};
}

Role SectionArcRole(const SectionArcAngles& angles)
{
    return RoleOf(RoleGeometry::Arc(host::Point3d(), symbols::kRoundRadius,
                                    ApiComn_ConvToRadian(angles.startDeg),
                                    ApiComn_ConvToRadian(angles.endDeg)),
                  Appearance::ByBlock);
}

std::vector<Role> ConnectionRoles(const std::vector<host::Point3d>& points)
{
    std::vector<Role> roles;
    roles.reserve(points.size());
    for (const host::Point3d& point : points)
        roles.push_back(RoleOf(RoleGeometry::Point(point), Appearance::Connection));
    return roles;
}

void AddConnectionPointRules(RoleTable& table, std::size_t portSlot)
{
    // These two rules cover the connection and hide classes only, so a point on a drawing, recover
    // or temporary layer is left as it is unless the table has another rule for it.
    table.rules.push_back({RoleKind::Point, layer_class::kConnection, {portSlot}, LeftAlone()});
    table.rules.push_back({RoleKind::Point, layer_class::kHide, {}, ParkedCollapsed(false)});
}

}  // namespace tarvo::duct::plan
