// The drawing steps the stand, level-change and 45-degree symbols share beyond the append helpers
// of symbol_entities.h: the marks' sizes, polar points and folded angles, circles, arcs and
// elliptic arcs, and the end tick. Angles in degrees unless a name says radians. Main thread
// only.
#pragma once

#include "host/geom/point_vector.h"

#include <array>
#include <memory>

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

namespace tarvo::duct::symbols {

// The marks of the symbols, in symbol units: the square of side 200, the circle of radius 80,
// and half the opening where a leg enters the square (also half the width of a leg's band).
inline constexpr double kHalfSquare = 100.0;
inline constexpr double kRoundRadius = 80.0;
inline constexpr double kGapHalf = 50.0;

// The point distance from base in the direction angleDeg (z of base kept).
host::Point3d Toward(const host::Point3d& base, double angleDeg, double distance);
// angleDeg brought into 0 up to below 360 and rounded to three decimals.
double FoldAngle(double angleDeg);

// The corners of the rectangle from -halfX to halfX and -halfY to halfY about the origin, turned
// by angleDeg: top left, top right, bottom left, bottom right.
std::array<host::Point3d, 4> TurnedCorners(double halfX, double halfY, double angleDeg);

// The end of a symbol with one leg: the end tick at legEnd when whisker is set, connection
// points at legEnd and at the origin; first becomes the origin and second legEnd.
void FinishSingleLeg(host::BlockRecord& record, int whisker, double directionDeg,
                     const host::Point3d& legEnd, host::Point3d& first, host::Point3d& second);

// The square of side 200 about the origin, turned: top, left and bottom edges, then the right
// edge whole, or with openRight in two pieces open between -50 and 50 where a leg leaves.
void AppendSquareMark(host::BlockRecord& record, bool openRight, double angleDeg);
// The same square with both its left and right edges open, for two arms passing through it.
void AppendThroughSquare(host::BlockRecord& record, double angleDeg);
// One side of that square at x (before the turn) in two pieces, open between -50 and 50.
void AppendSplitSide(host::BlockRecord& record, double x, double angleDeg);

// ByBlock visible geometry appended to the record.
void AppendCircle(host::BlockRecord& record, const host::Point3d& centre, double radius);
// Counter-clockwise from startDeg to endDeg; both rounded to three decimals first.
void AppendArc(host::BlockRecord& record, const host::Point3d& centre, double radius,
               double startDeg, double endDeg);
// The elliptic arc of the ellipse about centre with semi-axes major and minor, its long axis
// along majorDeg, from parameter startDeg to endDeg counter-clockwise from that axis.
void AppendEllipseArc(host::BlockRecord& record, const host::Point3d& centre, double major,
                      double minor, double majorDeg, double startDeg, double endDeg);
void AppendHiddenLine(host::BlockRecord& record, const host::Point3d& start,
                      const host::Point3d& end);
// The end tick across directionDeg at point, when whisker is set.
void AppendEndTick(host::BlockRecord& record, int whisker, double directionDeg,
                   const host::Point3d& point);

// Puts two angles in order so that the counter-clockwise sweep from the first to the second is
// at most half a turn: exchanged when it is more.
void OrderMinorSweep(double& fromDeg, double& toDeg);

// The first crossing of the segment from start to end with the whole ellipse about the origin
// (semi-axes major and minor, long axis along majorDeg); fallback when the segment does not
// reach it.
host::Point3d EllipseCrossingOr(const host::Point3d& start, const host::Point3d& end,
                                double major, double minor, double majorDeg,
                                const host::Point3d& fallback);

}  // namespace tarvo::duct::symbols
