// The small steps the level-change pieces and the end and corner previews share: directions and
// points along them, and the elbow table asked for a piece. Main thread only.
#pragma once

#include "tarvo/duct/preview/preview_pieces.h"

namespace tarvo::duct {

// The direction from origin to target in degrees, [0, 360).
double DirectionFrom(const host::Point3d& origin, const host::Point3d& target);

// The point at distance from origin in the direction angleDeg (z of origin kept).
host::Point3d PointAlong(const host::Point3d& origin, double distance, double angleDeg);

// Into slot of names, when names are asked: the elbow table for the two angles (an incline
// symbol asks for a 90-degree or a straight elbow).
void AskElbowTableFor(PieceTableNames* names, int slot, int shape, double angleADeg,
                      double angleBDeg, int material);

}  // namespace tarvo::duct
