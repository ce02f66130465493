// The solids the builders made of a few sizes, kept by their kind and sizes: straight prisms by
// their outline and length, square bends by their section, radius and angle, and the solids of
// part definitions' elements by all they were built and placed from (and, unplaced, by all they
// were built from). A run draws the same duct sizes and piece lengths again and again, and every
// such solid is a modelling step the modeller checks; a kept solid is handed out as a copy that
// shares its kernel shape and its triangles (no modelling step changes a shape: each makes a new
// one). Any thread; one lock.
#pragma once

#include "host/solid/solid_model.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kx3d {

enum class KeptSolidKind { Pillar, SquareBend, PlacedElement, ElementShape };

// The kept solid of the kind made of the sizes; none when it is not kept.
std::optional<host::SolidModel> FindKeptSolid(KeptSolidKind kind, const std::vector<double>& sizes);
// Keeps the solid made of the sizes; the oldest go when many are kept.
void KeepSolid(KeptSolidKind kind, const std::vector<double>& sizes, const host::SolidModel& solid);
std::size_t KeptSolidCount();
// Forgets every solid (the add-in's process-state reset).
void ResetKeptSolids();

}  // namespace kx3d
