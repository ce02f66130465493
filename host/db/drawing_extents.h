// The drawing extents header variables EXTMIN and EXTMAX kept up to date with model space, and
// the box of one entity as a transform places it.
#pragma once

#include "host/base/result.h"
#include "host/db/fwd.h"
#include "host/export.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

namespace host {

// The box around every model-space entity that has extents (erased ones left out). NullExtents
// when there is none; NullId when model space cannot be read.
HOST_API Result<Extents3d> ModelSpaceExtents(const Database& db);
// Writes ModelSpaceExtents into EXTMIN and EXTMAX. An empty model space leaves them as they are
// (Ok); other failures pass through.
HOST_API Status UpdateDrawingExtents(Database& db);
// EXTMAX after UpdateDrawingExtents.
HOST_API Point3d DrawingExtentsMax(Database& db);

// The box around the entity as transform places it, in world coordinates: a block reference is
// measured member by member under the transform and its block transform, any other kind through
// a transformed copy (its box transformed when the kind cannot follow the matrix). The identity
// gives GeomExtents. Errors as GeomExtents.
HOST_API Result<Extents3d> GeomExtentsBestFit(const Entity& entity,
                                              const Matrix3d& transform = Matrix3d::Identity());

}  // namespace host
