// What construction lines and rays share: direction under a transformation, the DXF fields
// (base point 10, unit direction 11) and the pieces a split makes.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/base/result.h"
#include "host/db/coded_value.h"
#include "host/db/entity.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

namespace host::geometry {

// Base point and direction moved by the matrix; NotApplicable when it flattens the direction.
Status TransformBaseAndDirection(const Matrix3d& m, Point3d& base, Vector3d& direction);
// The parameters strictly above floor, sorted, without repeats.
std::vector<double> SortedCuts(const std::vector<double>& params, double floor);
// Lines between consecutive cuts along base + direction * t, taking the source's properties.
void AppendLinesBetween(const Entity& source, const Point3d& base, const Vector3d& direction,
                        const std::vector<double>& cuts,
                        std::vector<std::unique_ptr<Entity>>& parts);

}  // namespace host::geometry
