// One building element from its closed plan outline: a region at the base level, extruded by the
// element's height into a solid with the element's colour and render material, added to model
// space and marked with KX_3DSTOREY (the element kind).
#pragma once

#include "AddIn/3DStorey/storey/element_params.h"

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <vector>

namespace host {
class Curve;
class Entity;
}  // namespace host

namespace storey {

inline constexpr wchar_t kStoreyApp[] = L"KX_3DSTOREY";

// A closed plan outline: the curve, and for a polygon its corners (empty for a circle).
struct Outline {
    std::unique_ptr<host::Curve> curve;
    std::vector<host::Point3d> corners;
};

// A closed polygon through the points.
Outline PolygonOutline(std::vector<host::Point3d> points);

// The solid made from the outline, null after the error line was printed (nothing stays).
host::ObjectId MakeElement(const Outline& outline, const ElementParams& params);

// The outline of a picked entity in world coordinates at Z = level: a closed light-weight
// polyline's vertices as a closed 3D polyline (arc segments become chords); a circle moved,
// turned and scaled by the block transform (a non-uniform scale gives the transformed curve).
// Null for an open polyline or any other kind; why is in *why.
enum class OutlineRefusal { None, OpenPolyline, NotAnOutline };
std::optional<Outline> WorldOutline(const host::Entity& picked, const host::Matrix3d& xform,
                                    double level, OutlineRefusal* why);

// True when two sides of the closed outline cross (corners shared by neighbours do not count).
bool OutlineCrossesItself(const std::vector<host::Point3d>& corners);

}  // namespace storey
