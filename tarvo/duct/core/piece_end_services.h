// The services of straight duct pieces that the joint helpers call: the rebuild of a piece
// between new points, the joint angle a neighbour meets a piece at, and the redraw of a piece's
// ends toward its neighbours (cut at the joint angle). Main thread only.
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

// The angle at which the part's block meets the joint running from point1 (the part's end) to
// point2 (degrees, 0 to below 360, counter-clockwise from the x axis): the direction of the
// first line of the block, off the connection layer, that passes within 1 unit of point1 and
// does not run along the joint (its end line there). Square to the joint (its direction plus
// 90) when the block has no such line or the part is no block reference.
void DuctCore_MeasureJointAngle(host::ObjectId part, const host::Point3d& point1,
                                const host::Point3d& point2, double& angleDeg);

// Redraws the piece with its end nearer to the neighbour cut at the joint angle (the direction
// of the cut line), the end line left out where the neighbour is drawn in a view other than 1 or
// 2 (VsNo), and refreshes it (DuctCore_CutPieceEndAtFitting).
void DuctCore_RedrawPieceEnd(host::ObjectId piece, host::ObjectId neighbour, double angleDeg);
// The same for both ends: toward neighbour1 at the first, neighbour2 at the second. Where one is
// null only the other end is cut; with neither the piece is left as it is.
void DuctCore_RedrawPieceEnds(host::ObjectId piece, host::ObjectId neighbour1,
                              host::ObjectId neighbour2, double angle1Deg, double angle2Deg);
