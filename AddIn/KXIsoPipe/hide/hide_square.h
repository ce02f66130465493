// The square a hidden-line gap is cut with: W wide, centred on a pipe's axis at the point the
// cursor shows, never reaching past an end of the pipe, with its sides as lines to cut the
// pipe's drawn line by. Points at a distance and angle move in the XY plane, z kept; angles are
// in whole degrees as the host converts them.
#pragma once

#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace host {
class Line;
}

namespace kxisopipe {

using SquareSide = std::pair<host::Point3d, host::Point3d>;
using HideSquare = std::array<SquareSide, 4>;

// p moved by distance in the XY direction of angleDeg, z kept.
host::Point3d PointAt(const host::Point3d& p, double distance, double angleDeg);

// The square of side width round centre on a run at uDeg degrees: q0 half a width ahead and half
// a width to the left, then q1, q2, q3 a width on at u + 180, u + 270 and u; sides q0-q1, q1-q2,
// q2-q3, q3-q0. A width of 0 or less is used as it is.
HideSquare SquareAround(const host::Point3d& centre, double uDeg, double width);

// The square's centre for the cursor on the pipe p1-p2 (both at the cursor's height): the foot of
// the cursor on the segment, or the nearer end beyond it, kept half a width inside the nearer end.
host::Point3d SquareCentre(const host::Point3d& p1, const host::Point3d& p2,
                           const host::Point3d& cursor, double width);

// The pieces of the line the square leaves standing: crossed twice, the two outer pieces; once,
// the piece on the far side of the crossing from the end inside; they take the line's layer,
// linetype, weight and colour. Empty (no cut) when the sides cross it any other number of times.
// Crossings are found in the XY plane, the line and square lying in one plane.
std::vector<std::unique_ptr<host::Line>> CutLineBySquare(const host::Line& line,
                                                         const HideSquare& square);

}  // namespace kxisopipe
