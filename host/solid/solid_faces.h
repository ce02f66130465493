// What exploding a solid and a region gives: the planar faces of a solid as regions, and the
// boundary curves of a region as drawing curves (lines and full circles; other curved edges
// followed by chords).
#pragma once

#include "host/base/result.h"
#include "host/export.h"
#include "host/solid/solid_model.h"

#include <memory>
#include <optional>
#include <vector>

namespace host {

class Entity;
class Matrix3d;

// One region per planar face of the solid, in the kernel's face order, holes kept; curved faces
// give none. An outline of one full circle stays a disc; any other is followed through its
// points (curved edges by chords). An empty list for a solid without planar faces (a sphere).
HOST_API std::vector<SolidRegion> PlanarFaceRegions(const SolidModel& model);

// A solid that is one right circular cylinder: the centre of one of its end circles, the unit
// axis from there into the solid and the radius.
struct SolidCylinder {
    Point3d capCentre;
    Vector3d axis;
    double radius = 0.0;
};

// The cylinder the solid is: exactly one cylindrical face between two planar ends bounded by
// full circles of its radius; nullopt for any other solid (a box, a cone, a cut cylinder).
HOST_API std::optional<SolidCylinder> CylinderOf(const SolidModel& model);

// The boundary of the region as new curves outside any database: a straight edge a line, a full
// circular edge a circle, any other edge chords of it.
HOST_API std::vector<std::unique_ptr<Entity>> RegionCurves(const SolidRegion& region);

// The region moved, turned or scaled; InvalidInput for a matrix that flattens it.
HOST_API Result<SolidRegion> TransformedRegion(const SolidRegion& region, const Matrix3d& m);

}  // namespace host
