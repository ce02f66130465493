// The straight prisms the builders made, kept by their outline and length. A run draws the same
// duct sizes and piece lengths again and again, and every prism is an extrusion the modeller
// checks; a kept prism is handed out as a copy that shares its kernel shape and its triangles
// (no modelling step changes a shape: each makes a new one). Any thread; one lock.
#pragma once

#include "host/geom/point_vector.h"
#include "host/solid/solid_model.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kx3d {

// The kept prism of the outline's x and y rising by length; none when it is not kept.
std::optional<host::SolidModel> FindKeptPillar(const std::vector<host::Point3d>& bottom,
                                               double length);
// Keeps the prism made of the outline and length; the oldest go when many are kept.
void KeepPillar(const std::vector<host::Point3d>& bottom, double length,
                const host::SolidModel& prism);
std::size_t KeptPillarCount();
// Forgets every prism (the add-in's process-state reset).
void ResetKeptPillars();

}  // namespace kx3d
