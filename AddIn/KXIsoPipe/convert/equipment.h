// Equipment in the isometric model: its 3D model, made by the main plug-in and the 3D view,
// where it has one, else a box body over its plan outline from its mounting height (S401) up by
// its part height (SSH0), its plan symbol lifted to the mounting height.
#pragma once

#include "host/db/entities/opaque_entity.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/solid/solid_model.h"

#include <memory>
#include <optional>
#include <vector>

namespace kxisopipe {

// The area the closed chain of points bounds; none when it bounds none.
std::optional<host::SolidRegion> MakeRegionFromPolygon(const std::vector<host::Point3d>& points);

// A new solid of the region extruded by height (no taper); null when that fails (height 0).
std::unique_ptr<host::Solid3d> ExtrudeRegion(const host::SolidRegion& region, double height);

// Over the conversion's EquipIds: with ",KK3D" in the option ISO asks the main plug-in for the
// equipment's 3D models with the 3D view's real-time switch on (and given back after); then each
// piece with a model block "_KX_3D<handle>" that has a reference lets that model stand in
// (the block made anonymous, its layer switched on, the piece appended to replaced), and every
// other piece gets its box and is lifted, its hidden marks dropped, and listed in IsoObjIds.
void MakeEquipment3D(host::ObjectIdList& replaced);

}  // namespace kxisopipe
