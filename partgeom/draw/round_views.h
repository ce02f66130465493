// What the round-body and vessel routines share: line runs in the primitives' styles, the mirror
// of a point, the crossings of a circle with a segment picked by position (so that a view never
// depends on the order in which the crossings are found), the two basis lines, the connection
// point at the origin and the back view drawn as the front view with every x negated.
#pragma once

#include "partgeom/draw/primitives.h"

#include "host/geom/point_vector.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace partgeom::kit {
class Sketch;
}

namespace partgeom::round {

using host::Point2d;

// Lines through the points in order, in a style of ParaDraw_AddLines.
void Chain(kit::Sketch& drawing, std::vector<Point2d> points, int style = kParaDrawStyleVisible);
// The chain back to its first point.
void Closed(kit::Sketch& drawing, std::vector<Point2d> points, int style = kParaDrawStyleVisible);
void Line(kit::Sketch& drawing, const Point2d& from, const Point2d& to,
          int style = kParaDrawStyleVisible);
// The two reference lines on the basis layer.
void BasisLines(kit::Sketch& drawing, const Point2d& from1, const Point2d& to1,
                const Point2d& from2, const Point2d& to2);
// The connection point at the origin, the last element of every view drawn.
void OriginPoint(kit::Sketch& drawing);

// The point with its x negated (M(P)) or its y negated.
Point2d MirrorX(const Point2d& p);
Point2d MirrorY(const Point2d& p);

// Of the crossings of the circle with the segment from-to (not extended), the one picked; none
// when the segment misses the circle (or the radius is not positive).
enum class Take { Highest, Lowest, LeastX, GreatestX };
std::optional<Point2d> Crossing(const Point2d& centre, double radius, const Point2d& from,
                                const Point2d& to, Take take);
// Both crossings, ordered by x (first the lesser); none unless there are exactly two.
struct CrossingPair {
    Point2d lesserX;
    Point2d greaterX;
};
std::optional<CrossingPair> TwoCrossings(const Point2d& centre, double radius,
                                         const Point2d& from, const Point2d& to);

// Every x negated in the elements from index first on: lines, circles, arcs (their angles
// mirrored, so that each still runs counter-clockwise over the mirrored curve), ellipses (turned
// the other way, so that a dome still bulges away from its part) and points.
void NegateX(kit::Sketch& drawing, std::size_t first);

}  // namespace partgeom::round
