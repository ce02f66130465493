// Regions, revolved and extruded solids and materials of the steel plug-ins: a region from a
// closed curve, a solid turned from a region about an axis or swept along its normal, a material
// with a diffuse colour and an opacity, and the entity test of an object. The region and the
// solid are new objects outside any drawing, the caller's to add or drop.
#pragma once

#include "host/geom/fwd.h"

#include <memory>
#include <optional>
#include <string>

namespace host {
class DbObject;
class Entity;
class Solid3d;
class SolidRegion;
}  // namespace host

// The region the entity bounds: true with region set when the entity is a curve the host's
// region maker takes; false (region untouched) for any other entity or a failed call.
bool Steel3D_RegionFromCurve(const host::Entity& entity, std::optional<host::SolidRegion>& region);
// A new solid turned from the region about the axis by angleDeg degrees; false, solid untouched,
// when the revolution fails.
bool Steel3D_RevolveRegion(const host::SolidRegion& region, const host::Point3d& axisPoint,
                           const host::Vector3d& axisDirection, double angleDeg,
                           std::unique_ptr<host::Solid3d>& solid);
// A new solid swept from the region along its normal by height (negative: the other way), with
// straight sides; false, solid untouched, when the extrusion fails (a zero height included).
bool Steel3D_ExtrudeRegion(const host::SolidRegion& region, double height,
                           std::unique_ptr<host::Solid3d>& solid);
// Adds the material (opacity 0 clear to 1 opaque, diffuse colour the true colour of the low bytes
// of red, green, blue) to the working drawing; true when it was added or the drawing has one of
// that name already (left unchanged), false when the dictionary cannot be opened or the adding
// fails.
bool Steel3D_CreateMaterial(const std::wstring& name, double opacity, int red, int green, int blue);
// The object when it is an entity; null otherwise and for null.
host::Entity* Steel3D_AsEntity(host::DbObject* object);
