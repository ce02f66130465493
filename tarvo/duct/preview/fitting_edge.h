// The straight stub between a route-point fitting and the piece behind it, drawn or updated by
// the fitting placements and the drag handlers of the duct engine. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <memory>

namespace host {
class Entity;
}  // namespace host

// E = the point length from startPoint along directionDeg (z 0); its x and y go to endX and
// endY, startPoint to startOut and E to endOut and endPoint. Double-line drawing (drawingMode
// 1): a line from startPoint to E; when not updating, a new "RTM" piece block into piece; the
// piece is hatched from hatchStart to E with the size of sizeKind (rectangular: 1 next width, 2
// current height, 3 next height, other current width; round: 1 next diameter, other current
// diameter), pattern "ANSI31"; updating moves the line already in line (when it is one; any other
// entity there is left as it is) and clears line, making puts the new line there. Single-line
// drawing: updating stretches the straight piece in piece from startPoint to E, making puts a new
// "RT" straight piece there. The pieces are the caller's and in no database. Returns 0.
int DuctCore_DrawFittingEdge(std::unique_ptr<host::Entity>& piece,
                             std::unique_ptr<host::Entity>& line, const int& shape,
                             const int& drawingMode, double& endX, double& endY,
                             const double& length, const double& directionDeg,
                             const host::Point3d& hatchStart, host::Point3d& startOut,
                             host::Point3d& endOut, const host::Point3d& startPoint,
                             host::Point3d& endPoint, int update, int sizeKind);
