// Small geometric rules the entity kinds share: normals and thickness under a transformation,
// parameter ranges, normals read from DXF groups, and point lists.
#pragma once

#include <vector>

#include "host/base/result.h"
#include "host/export.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

namespace host::geometry {

// The normal follows the matrix and stays unit length; the thickness scales with it. A matrix
// that flattens the normal leaves both as they were.
HOST_API void TransformNormalAndThickness(const Matrix3d& m, Vector3d& normal, double& thickness);
// first <= param <= last within the global point tolerance.
HOST_API bool IsParamWithin(double param, double first, double last);
// A DXF extrusion direction (group 210) as a unit normal; false for a zero vector.
HOST_API bool ReadNormal(const Point3d& group210, Vector3d& normal);
// The box around the points; NullExtents for none.
HOST_API Result<Extents3d> PointsExtents(const std::vector<Point3d>& points);
// Every point moved by the matrix.
HOST_API void TransformPoints(const Matrix3d& m, std::vector<Point3d>& points);

}  // namespace host::geometry
