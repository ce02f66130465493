// The stage plug-in's structural members: columns, beams, members of any steel, handrail rails
// and posts, each appended to model space of the working drawing on the layer of its steel kind
// ("KX_STAGE" when the route-layer table has none), carrying a material of its layer's colour
// when the stage's member materials are on. Every builder answers 0 and reports nothing.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class Color;
class Entity;
}  // namespace host

// Puts the entity on the layer of the steel kind (key: the steel catalogue folder, "\" and the
// kind; the folder itself for an empty kind), "KX_STAGE" when the table has none, a new layer
// taking the found colour; the entity's own colour by layer; color hands the found colour back.
void Steel3D_SetStageSteelLayer(host::Entity& entity, const std::wstring& kind, host::Color& color);

// A column of the stage's column steel from (x, y, baseHeight) up by length, turned by rollRad.
int Steel3D_MakeStageColumn(const host::Point3d& point, double rollRad, double baseHeight,
                            double length, int transparency);
// A beam of the stage's beam steel from start to end at the height (their z not used); a
// reverse whose absolute value is over 0.5 runs it from end to start.
int Steel3D_MakeStageBeam(const host::Point3d& start, const host::Point3d& end, double reverse,
                          double height, int transparency);
// A member of the kind and member name from start to end in 3D, reversed as the beam is; id
// hands the new member back.
int Steel3D_MakeMember(const host::Point3d& start, const host::Point3d& end, double reverse,
                       int transparency, std::wstring kind, std::wstring memberName,
                       host::ObjectId& id);
// The same turned by rollRad instead of reversed.
int Steel3D_MakeRolledMember(const host::Point3d& start, const host::Point3d& end, double rollRad,
                             int transparency, std::wstring kind, std::wstring memberName,
                             host::ObjectId& id);
// A handrail rail of the handrail steel, placed as a beam.
int Steel3D_MakeHandrailRail(const host::Point3d& start, const host::Point3d& end, double reverse,
                             double height, int transparency);
// A handrail post of the support steel, placed as a column.
int Steel3D_MakeHandrailPost(const host::Point3d& point, double rollRad, double baseHeight,
                             double length, int transparency);
