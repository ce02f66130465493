// The add-in interface's duct reducer: a reducer put on a straight duct route piece, the piece
// split on either side of it into the two sizes. A firewall over tarvo/addin/duct_reducer.h.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

extern "C" {
// Puts the duct engine's reducer on the piece at point (with project not 0 first moved to its
// foot on the piece when it has one; the caller's point is not changed), and, when the piece is
// in a route group, splits it at the reducer: the new piece nearer the old piece's insertion
// point gets the first sizes, the other the second (width and height on a rectangular piece, the
// diameter on a round one, in drawing units). Each out id (when given) is written only when its
// part was made. Does nothing for a null id, a part that is no straight route piece or one
// without KX_DUCTPARA. The duct engine's sizes and parameters and the duct note switches are as
// they were afterwards.
[[gnu::visibility("default")]] void KXAddinDuctCreateHopper(
    host::ObjectId piece, host::Point3d point, int project, int firstWidth, int firstHeight,
    int firstDiameter, int secondWidth, int secondHeight, int secondDiameter,
    host::ObjectId* firstPiece, host::ObjectId* reducer, host::ObjectId* secondPiece) noexcept;
}
