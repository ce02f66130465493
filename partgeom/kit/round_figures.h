// Figures of round bodies that parametric part builders share: ellipses drawn only when they can
// be made, the crossings of a segment with an ellipse or a circle, the 2:1 elliptical head, the
// cap of a capped nozzle extension, flange pairs and the blind pair, the flanged nozzle's sizes,
// and the valve triangles with their picture seen at 45 degrees (foreshortened by 0.707).
//
// An ellipse that cannot be made (no positive major radius, or a minor radius that is not in
// (0, major]) is left out, and so is every crossing taken from it: callers get no point, never a
// made-up one.
#pragma once

#include "partgeom/kit/sketch.h"

#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

namespace partgeom::kit {

// The half turn these figures are drawn with, a few digits short of pi.
inline constexpr double kHalfTurn = 3.14159265357989;
// The foreshortening of pictures seen at 45 degrees, and half of it.
inline constexpr double kOblique = 0.707;
inline constexpr double kObliqueHalf = 0.3535;
// The layer the valve symbols draw their visible elements on.
inline constexpr const wchar_t* kLayerZero = L"0";

// Whether the ellipse can be made: a positive major radius and a minor one in (0, major].
bool EllipseCanBeMade(const EllipseShape& ellipse);
// Appends the ellipse, "CONTINUOUS", on the role's layer (the named layer for Role::Named) when
// it can be made; false with nothing appended otherwise.
bool AddEllipse(Sketch& sketch, const EllipseShape& ellipse, Role role = Role::Visible,
                const wchar_t* layer = nullptr);
// A "CONTINUOUS" line, circle or arc on layer "0".
void AddLayerZeroLine(Sketch& sketch, const host::Point2d& from, const host::Point2d& to);
void AddLayerZeroCircle(Sketch& sketch, const host::Point2d& centre, double radius);
void AddLayerZeroArc(Sketch& sketch, const ArcShape& arc);
// Separate "CONTINUOUS" lines through the points in order, on the role's layer.
void AddPath(Sketch& sketch, std::initializer_list<host::Point2d> points, Role role);
void AddPath(Sketch& sketch, const std::vector<host::Point2d>& points, Role role);
// The same through points that may be missing: a line is drawn only when both its ends exist.
void AddPathWhereKnown(Sketch& sketch, std::initializer_list<std::optional<host::Point2d>> points,
                       Role role);
// A reference line on the basis layer ("ByLayer").
void AddCentreLine(Sketch& sketch, const host::Point2d& from, const host::Point2d& to);

// The direction from `from` to `to`, counter-clockwise from +X, in [0, 2pi); 0 for equal points.
double DirectionAngle(const host::Point2d& from, const host::Point2d& to);

// The crossings of the whole ellipse with the segment from-to (neither extended), in the order
// found; no list when the ellipse cannot be made.
std::optional<std::vector<host::Point2d>> EllipseCrossings(const EllipseShape& ellipse,
                                                           const host::Point2d& from,
                                                           const host::Point2d& to);
// The crossings of the circle with the line from-to: the segment alone (extendLine false) or the
// line through it; none for a radius that is not positive.
std::vector<host::Point2d> CircleCrossings(const host::Point2d& centre, double radius,
                                           const host::Point2d& from, const host::Point2d& to,
                                           bool extendLine);

// Of the points, the one furthest in the direction picked among those strictly beyond limit
// (x greater than limit for GreatestX, less for LeastX, and so for y); none when no point is.
enum class Pick { GreatestX, LeastX, GreatestY, LeastY };
std::optional<host::Point2d> PickCrossing(const std::optional<std::vector<host::Point2d>>& points,
                                          Pick pick, double limit);

// The 2:1 head: the ellipse about centre with half-axes diameter / 2 in the direction
// majorAngleDeg and diameter / 4, from startParam to endParam.
EllipseShape HeadEllipse(const host::Point2d& centre, double diameter, double majorAngleDeg,
                         double startParam, double endParam);
// The cap closing a capped nozzle extension of the pipe diameter: its outer point at (tipX, y),
// half-axes d / 2 along Y and d / 4 along X, the half towards the tip (side -1: the tip on the
// -X side, parameters 0 to pi; side +1: on the +X side, pi to 0).
EllipseShape NozzleCap(double tipX, double y, double pipeDiameter, int side);

// A flange pair: two flanges of the diameter, together 2 x halfThickness thick, meeting at the
// joint line.
struct FlangePair {
    double joint = 0.0;
    double halfThickness = 0.0;
    double diameter = 0.0;
};
// Across a body lying along X: the four lines of the pair's rectangle from its upper inner corner
// (joint - T, F/2) down and round, then the joint line from -F/2 up to F/2 (or, jointDownwards,
// from F/2 down to -F/2).
void AddFlangePairAlongX(Sketch& sketch, const FlangePair& pair, bool jointDownwards = false);
// Across an upright body: the four lines from the upper left corner (-F/2, joint + T) down and
// round, then the joint line from -F/2 to F/2.
void AddFlangePairAlongY(Sketch& sketch, const FlangePair& pair);
// The hidden-line edges round a blind pair closing the -X end of a body of the diameter: from the
// body's lower edge at the pair's inner face down, round the pair's outer face, up to the body's
// upper edge.
void AddBlindPairOutline(Sketch& sketch, const FlangePair& pair, double bodyDiameter);

// The pipe and flange outside diameters of a flanged nozzle of a nominal size.
struct NozzleSizes {
    double pipe = 0.0;
    double flange = 0.0;
};
NozzleSizes FlangedNozzle(double nominalSize);

// The valve body: two triangles L long and D across meeting tip to tip at the origin, four lines
// on layer "0".
void AddValveBody(Sketch& sketch, double length, double size);
// The valve body seen at 45 degrees to the pipe: shortened to x from -v to v (v = 0.3535 L), the
// near end face a whole ellipse (half-axes D/2 along Y, 0.3535 D along X) at x = -v
// (nearAtMinusX) or v, the diagonal A from (-v, D/2) to (v, -D/2) and, with bothDiagonals, B from
// (v, D/2) to (-v, -D/2), each cut where it enters the near ellipse, then the far end's half
// ellipse facing away. Without the ellipses (D not positive) the diagonals keep their corners.
void AddObliqueValveBody(Sketch& sketch, double size, double length, bool nearAtMinusX,
                         bool bothDiagonals);
// The end face ellipse of the oblique pictures about the centre, from startParam to endParam.
EllipseShape EndFaceEllipse(const host::Point2d& centre, double size, double startParam = 0.0,
                            double endParam = 0.0);

}  // namespace partgeom::kit
