// Which route piece of an equipment face goes to which target of the equal spacing: the pieces
// whose onward route crosses the target's perpendicular nearest come first, so that routes
// leaving the face do not cross each other when they are spread.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::equipment::tools {

// What the choices of one job carry from target to target.
struct EqualityPieceChoice {
    int side = -1;            // side of the last onward route found; -1 before the first choice
    int sign = 1;             // 1: nearest first, -1: farthest first
    host::ObjectIdList stack;  // pieces chosen ahead, taken from the back
};

// The piece for target w among the candidates, the face at faceAngleDeg (world). A candidate's
// onward route is the first route piece (other than itself) of its first route group that meets
// the first route symbol connected to it; where that piece's length segment crosses the line
// through w perpendicular to the face, m is the distance from w. The candidates crossed are
// pushed on the stack by m (the nearest last when sign is 1, the farthest last otherwise) and
// the one taken first is returned. When the side of the last crossing changes from the last
// choice's, the sign turns and the candidates without an onward route are pushed after them,
// the last of those returned. Nothing crossed: the first candidate.
host::ObjectId ChooseEqualityPiece(const host::ObjectIdList& candidates, const host::Point3d& w,
                                   double faceAngleDeg, EqualityPieceChoice& choice);

}  // namespace tarvo::equipment::tools
