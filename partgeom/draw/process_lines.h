// The drawing steps the process equipment routines share, on the library's primitives: chains
// of visible or hidden lines, a closed chain, base lines in pairs, the crossings of a circle
// with a segment, arcs at directions rounded to a whole degree, and the back view made by
// mirroring the front.
#pragma once

#include "partgeom/draw/primitives.h"
#include "partgeom/draw/round_views.h"
#include "partgeom/kit/sketch.h"

#include "host/geom/point_vector.h"

#include <cstddef>
#include <vector>

namespace process_lines {

using host::Point2d;

// Lines through the points in order, and the same chain back to its first point: the round
// bodies' own.
using partgeom::round::Chain;
using partgeom::round::Closed;
// The two base lines a-b and c-d (pair mode, the basis layer).
void BaseLines(partgeom::kit::Sketch& drawing, const Point2d& a, const Point2d& b,
               const Point2d& c, const Point2d& d);
// The points lying on both the circle and the segment, in the order the host finds them.
std::vector<Point2d> Crossings(const Point2d& centre, double radius, const Point2d& from,
                               const Point2d& to);
// The direction from `from` to `to` in degrees, [0, 360); 0 for equal points.
double Direction(const Point2d& from, const Point2d& to);
// The arc of the radius about the centre counter-clockwise between two directions in degrees,
// each rounded to a whole degree; the role's layer, the linetype (null: none set).
void ArcAt(partgeom::kit::Sketch& drawing, const Point2d& centre, double radius, double startDeg,
           double endDeg, partgeom::kit::Role role, const wchar_t* linetype);
// (-x, y).
Point2d Mirror(const Point2d& p);
// Negates every x of the elements from index first on: a front view turned into the back view
// (ellipses bulge to the other side, arcs keep running counter-clockwise).
void MirrorX(partgeom::kit::Sketch& drawing, std::size_t first = 0);

}  // namespace process_lines
