// A route's geometry for its annotation: kind, double-line and duct shape, end points,
// direction, drawing scale and the text's distance from the centre line.
#pragma once

#include "AddIn/KxAinAnnotation/text/annotation_state.h"

#include "host/db/ids.h"

#include <optional>
#include <string>

namespace kxannotation {

struct OffsetInputs {
    int routeKind = 0;
    int doubleLine = 0;
    int rectangular = 0;
    double drawingScale = 1.0;
    double distance = 0.0;  // the palette's distance from the route
    double outerDiameter = 0.0;  // double-line pipes: from the material row
    double size = 0.0;           // double-line round ducts: the S120 value
};

// The distance from the centre line to the text's anchor; none for a double-line route that is
// neither pipe nor duct.
std::optional<double> RouteOffset(const OffsetInputs& in);

// Fills the state from the route; false (the state's route geometry then not to be used) when
// its kind is unreadable, a double-line pipe's material row is not found, or a double-line
// route is of another kind.
bool PrepareRouteGeometry(AnnotationState& state, host::ObjectId route, double distance);

}  // namespace kxannotation
