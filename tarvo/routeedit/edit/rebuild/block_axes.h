// The axes of a route block definition: how far apart and in which direction its first two
// connection points and its first two length points lie, in the definition's own coordinates.
#pragma once

#include "host/db/ids.h"

// From the point members of the definition on the connection layer and on the length layer:
// with at least two of a kind, the distance between the first two and the direction from the
// first to the second (degrees, [0, 360)); the outputs of a kind with fewer stay as they were.
// 0; -1 when the definition cannot be read.
// Called by the route move's rebuild of a moved piece (RefitMovedPiece, piece_refit.cpp).
int GetBlockDefinitionAxes(host::ObjectId definition, double& connectDistance,
                           double& connectAngle, double& lengthDistance, double& lengthAngle);
