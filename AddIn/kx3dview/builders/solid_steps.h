// The one way the body builders make a solid: the modelling step's answer becomes a new host 3D
// solid with its history flag on, or null when the step failed (nothing is kept then).
#pragma once

#include "AddIn/kx3dview/builders/element_builders.h"

#include "host/base/result.h"
#include "host/solid/solid_model.h"

#include <optional>

namespace kx3d {

ElementEntity SolidFromStep(host::Result<host::SolidModel> step);
// The exact model of a solid a builder made; null for any other entity.
const host::SolidModel* ModelOf(const host::Entity* entity);
// The region of a profile curve through the host's region maker: a circle, or the closed
// light-weight polyline of the points' x and y, or a closed 3D polyline through the points. The
// curve lives only for the call; none when the maker refuses it.
std::optional<host::SolidRegion> CircleProfile(const host::Point3d& centre,
                                               const host::Vector3d& normal, double radius);
std::optional<host::SolidRegion> OutlineProfile(const std::vector<host::Point3d>& points);
std::optional<host::SolidRegion> ChainProfile(const std::vector<host::Point3d>& points);

// The prism over the closed outline of the points' x and y from z = 0 to z = length (taper
// drawing the outline in); none when the host cannot model it.
std::optional<host::SolidModel> PillarModel(const std::vector<host::Point3d>& bottom, double length,
                                            double taper);

}  // namespace kx3d
