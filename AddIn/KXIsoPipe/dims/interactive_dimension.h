// KX_ISO_DIM: the user picks a pipe piece, or an isometric dimension made earlier, and places its
// dimension with the mouse. The preview follows the cursor; SHIFT lays it into the upright plane,
// CTRL turns it over to the other side, and the palette's rotation turns its text. With ",DIMEX"
// the keyword O slants the extension lines and G adds parallel dimensions up into the one placed
// again. A dimension placed again takes over the old one's
// links and the old one goes. The command starts again after every pick.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>

namespace kxisopipe {

using PointPair = std::array<host::Point3d, 2>;

// The piece's two pairs to dimension between: the centres of the scale-1 RBR fittings at its
// ends (or their far ends) and their joints; the piece's length points when it has none.
struct DimPointPairs {
    PointPair centres;
    PointPair joints;
};
DimPointPairs DimPointPairsOf(host::ObjectId piece);

// The text rotation of a placed dimension, from the view direction (0-3, any other as 3), the
// piece's kind and b, the whole-degree plan angle of its run less 180 from 180 on.
double PlacementTextRotation(int viewDir, int kind, int b);

// The slant of the extension lines for an entered angle (degrees): less 45 times the product of
// the view direction's components and the run's plan angle, brought above 0.
double ObliqueAngleDeg(double enteredDeg, const host::Vector3d& viewDir, double runDeg);

// The numbers of the rotated dimensions added up: each one's text, or its measurement when it
// has none.
double SumOfDimensions(const host::ObjectIdList& dimensions);

void InteractiveDimensionCommand();

}  // namespace kxisopipe
