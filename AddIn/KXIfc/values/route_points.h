// The route points of a pipe or duct piece in 3D world coordinates, for its connection points in
// the IFC export: straight and vertical pieces from their connection points and heights,
// fittings and parts by rebuilding the part once more, placed like its 3D model, and reading the
// rebuilt part's connection points. Where those may be off (slopes, reducing pieces) they are
// replaced by the nearest port points of the 3D model ("_KX_3D" + handle) itself.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

namespace host {
class Entity;
}  // namespace host

namespace kxifc {

using PointList = std::vector<host::Point3d>;

// Appends the piece's route points; tempBlock is the block definition made to measure it (null
// when none was). 0, or -1 with nothing appended: no pipe or duct, no usable 3D model for a
// fitting, no rebuilt reference, fewer than two connection points of a vertical piece. A pipe
// fitting that cannot be measured so gives its plan connection points at its height S401 (none
// without that height).
int MeasureRoutePoints(host::ObjectId piece, PointList& points, host::ObjectId& tempBlock);

// MeasureRoutePoints into points, its temporary block noted for the end of the piece.
int CollectRoutePoints(host::ObjectId piece, PointList& points);

// output = for each point of input (the piece's connection points without one), in order, the
// nearest remaining port of the 3D model: the centre of each circle of its regions, or of a
// region without circles the centre of its curves' box. -1, output untouched, without a usable
// 3D model.
int SnapToModelPorts(host::ObjectId piece, PointList& output, const PointList* input);

// Copies of the regions the entity explodes into, other pieces exploded in turn.
void CollectModelRegions(const host::Entity& entity,
                         std::vector<std::unique_ptr<host::Entity>>& regions);

// The height of a sloped piece at point: 0 with height set, or -1 with height = "S401" when
// the piece's length line and the probe across it do not meet.
int SlopeHeightAtPoint(host::ObjectId piece, const host::Point3d& point, double& height);

}  // namespace kxifc
