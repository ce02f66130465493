// The straight stub between a route-point fitting and the piece behind it, drawn or updated by
// the fitting placements and the drag handlers of the duct engine. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <memory>

namespace host {
class Entity;
}  // namespace host

// Makes the stub. E = the point length from startPoint along directionDeg (z 0); its x and y go
// to endX and endY, startPoint to startOut and E to endOut and endPoint. Double-line drawing
// (drawingMode not 0): a new "RTM" piece block into piece, hatched from hatchStart to E with the
// size of sizeKind (rectangular: 1 next width, 2 current height, 3 next height, other current
// width; round: 1 next diameter, other current diameter; pattern "ANSI31"), and the line from
// startPoint to E into line. Single-line drawing: a new "RT" straight piece from startPoint to E
// into piece. The new entities are the caller's and in no database; a piece that cannot be made
// leaves its output null. Returns 0.
int DuctCore_DrawFittingEdge(std::unique_ptr<host::Entity>& piece,
                             std::unique_ptr<host::Entity>& line, int shape, int drawingMode,
                             double& endX, double& endY, double length, double directionDeg,
                             const host::Point3d& hatchStart, host::Point3d& startOut,
                             host::Point3d& endOut, const host::Point3d& startPoint,
                             host::Point3d& endPoint, int sizeKind);

// Updates a stub whose pieces belong to the drag (the update form): as above, but double-line
// drawing hatches the existing piece, moves the entity in line to run from startPoint to E when
// it is a line (any other entity is left as it is) and then clears line (the entity stays the
// drag's); single-line drawing stretches the straight piece from startPoint to E. Returns 0.
int DuctCore_DrawFittingEdge(host::Entity* piece, host::Entity*& line, int shape, int drawingMode,
                             double& endX, double& endY, double length, double directionDeg,
                             const host::Point3d& hatchStart, host::Point3d& startOut,
                             host::Point3d& endOut, const host::Point3d& startPoint,
                             host::Point3d& endPoint, int sizeKind);
