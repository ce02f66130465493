// The services of straight duct pieces that the joint helpers call: the rebuild of a piece
// between new points, the joint angle a neighbour meets a piece at, and the redraw of a piece's
// end marks toward its neighbours. The angle and the end redraws are not drawn yet: each call is
// recorded as a pending call (its routine's name and the piece; the redraws record each
// neighbour after it under the routine's name followed by " neighbour") and the piece stays as
// it is. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

// Rebuilds the straight route piece ("RT" names) in place along the axis from first to second
// with its length points third and fourth (DuctCore_RebuildPiece), keeping its records: shape,
// sizes, level, S303, S041 and S403; SELV is rewritten from the kept level only in the RVM
// variant or with EL_ROUTE. Its hidden lines are recomputed. Any other object is left as it is.
void DuctCore_ReshapePiece(host::ObjectId piece, const host::Point3d& first,
                           const host::Point3d& second, const host::Point3d& third,
                           const host::Point3d& fourth);

// The angle at which the part's block meets the joint between point1 and point2 (degrees);
// 0 until the piece drawing measures it.
void DuctCore_MeasureJointAngle(host::ObjectId part, const host::Point3d& point1,
                                const host::Point3d& point2, double& angleDeg);

// Redraws the piece's end mark toward the neighbour for the joint angle.
void DuctCore_RedrawPieceEnd(host::ObjectId piece, host::ObjectId neighbour, double angleDeg);
// The same for both ends: toward neighbour1 at the first, neighbour2 at the second (null: no
// neighbour there).
void DuctCore_RedrawPieceEnds(host::ObjectId piece, host::ObjectId neighbour1,
                              host::ObjectId neighbour2, double angle1Deg, double angle2Deg);
