// Stand duct symbols: the plan symbol of a vertical duct run at a route end, a rectangle (square
// duct) or a circle (round duct) with diagonal marks chosen by a type number, its points and the
// symbol as an "RBS" block. Coordinates are drawing units in the XY plane, angles degrees.
//
// Symbol types: 0 both diagonals (diameters at 45 and 135 degrees), 1 the diagonal from the
// lower-left to the upper-right corner (the 45-degree diameter), 2 two lines parallel to it at the
// offset to either side, 3 that diagonal and a line from the centre to the lower-right corner (the
// radius at 315 degrees); any other type has no marks.
//
// A point output that a type leaves unset keeps the caller's value. Callers pass points at the
// origin, and a point equal to the origin (host point comparison, default tolerance) counts as
// absent when the symbol is drawn. C exports; none throws.
#pragma once

#include "kxcomn/export.h"

#include "host/db/fwd.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"

extern "C" {

// Points of the square symbol of width by depth, turned by angleDeg about center.
// The corners start from the caller's values (the rectangle's centre) and move by half the width
// and depth: 1 upper left, 2 upper right, 3 lower left, 4 lower right, z 0; the copies get the same
// points. Marks: lines mark1-mark2 and mark3-mark4 by type (type 2 lines lie 12.5 to either side
// of the diagonal and end on the sides). With sizeFlag the outer corners lie 25 further out along
// the drawing axes from the turned corners. Returns 0.
KXCOMN_API int KxComn_KakuStandSauctPointCal(
    int sizeFlag, int type, double width, double depth, double angleDeg, host::Point3d center,
    host::Point3d& corner1, host::Point3d& corner2, host::Point3d& corner3, host::Point3d& corner4,
    host::Point3d& copy1, host::Point3d& copy2, host::Point3d& copy3, host::Point3d& copy4,
    host::Point3d& mark1, host::Point3d& mark2, host::Point3d& mark3, host::Point3d& mark4,
    host::Point3d& outer1, host::Point3d& outer2, host::Point3d& outer3,
    host::Point3d& outer4) noexcept;

// Points of the round symbol about center. radiusUsed and offsetUsed: radius and 12.5 with
// sizeFlag, else 70 and 10. Marks are the ends of the chords by type (type 3: mark 4 is the end at
// 315 degrees, mark 3 unset). The caller presets the start and end angles of the outline arc; with
// an angle they and the marks turn by it (angles reduced by 360 once they reach 360). Returns 0.
KXCOMN_API int KxComn_MaruStandSauctPointCal(int sizeFlag, int type, double radius, double angleDeg,
                                             host::Point3d center, double& radiusUsed,
                                             double& offsetUsed, double& startAngleDeg,
                                             double& endAngleDeg, host::Point3d& mark1,
                                             host::Point3d& mark2, host::Point3d& mark3,
                                             host::Point3d& mark4) noexcept;

// Builds the symbol as a new block "RBS-..." of the working drawing (origin at 0,0,0): outline
// (line weight 0.05 mm, 0.00 mm with sizeFlag, which adds an outer rectangle for the square),
// marks, a copy of the outline on the hidden-line layer, two connection points at the origin and,
// when key STAND_SNAP of the options section of the main settings file is "ON", four snap points
// (top, left, bottom, right). shape non-zero: square of size1 by size2; 0: round of radius size1,
// an arc from 15 to 345 degrees when arc is non-zero, else a circle. *reference gets a new
// reference to the block at insertion (rotation 0, scale 1), not yet in any space; the caller adds
// or deletes it. 0; -1 no free block name, no block table, a null argument, or no reference made
// (the definition then stays in the drawing).
KXCOMN_API int KxComn_makeStandDuctBlock(host::Entity** reference, int shape, int type, int arc,
                                         host::Point3d insertion, double angleDeg, int sizeFlag,
                                         double size1, double size2) noexcept;

}  // extern "C"

namespace kxcomn::route {

// The points of the square symbol. The corners start at the rectangle's centre; points a type
// leaves unset keep their values.
struct SquareSymbolPoints {
    host::Point3d corner[4], copy[4], mark[4], outer[4];
};
// Places the square symbol's points as KxComn_KakuStandSauctPointCal describes.
void PlaceSquareSymbol(SquareSymbolPoints& points, int sizeFlag, int type, double width,
                       double depth, double angleDeg, const host::Point3d& center);

// The points of the round symbol; the outline arc starts from 15 to 345 degrees (its gap around
// 0 degrees).
struct RoundSymbolPoints {
    double radius = 0, offset = 0, startDeg = 15.0, endDeg = 345.0;
    host::Point3d mark[4];
};
// Places the round symbol's points as KxComn_MaruStandSauctPointCal describes.
void PlaceRoundSymbol(RoundSymbolPoints& points, int sizeFlag, int type, double radius,
                      double angleDeg, const host::Point3d& center);

}  // namespace kxcomn::route
