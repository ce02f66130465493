// Where an annotation text stands along its route: on the side of a given point, centred on the
// point's foot on the route, turned so that it never reads upside down.
#pragma once

#include "AddIn/KxAinAnnotation/text/annotation_state.h"

#include "host/geom/point_vector.h"

#include <optional>

namespace kxannotation {

// The direction in whole degrees folded for reading: (90, 270] turns by 180, 360 and more by 360.
double FoldDirection(double degrees);

// 1 when point lies strictly right of the route read to the right (upwards when vertical),
// else 0; a point on the line gives 0.
int RouteSideOf(const host::Point3d& start, const host::Point3d& end, const host::Point3d& point);

// The anchor of the text for point, folding the state's direction and setting its justification;
// none when the route line and the normal through the point do not meet.
std::optional<host::Point3d> PlaceAlongRoute(AnnotationState& state, const host::Point3d& point);

}  // namespace kxannotation
