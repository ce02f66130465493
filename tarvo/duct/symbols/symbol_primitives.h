// The drawing primitives every single-line symbol of the duct route core is made of: the arm
// line, the fillet arc between two arm ends, the whisker (end tick) across an arm end, the
// hidden outline segments and the corner outline of a bend of two straight arms, and the drop
// symbol. The makers create entities outside any drawing and hand them to the caller, who
// appends them (symbol_entities.h); a maker that has nothing sound to make leaves its out
// pointer null. Angles in degrees, points in block coordinates.
#pragma once

#include "host/geom/fwd.h"

#include <memory>

namespace host {
class Arc;
class BlockRecord;
class Entity;
class Line;
}  // namespace host

// The symbol shapes the drawing routines take: 1 rectangular duct, any other value round.
inline constexpr int kDuctShapeRectangular = 1;

// The line 120 long centred on point across direction: from the point 60 away along
// direction + 90 to the point 60 away along direction + 270, z 0, with the drawing's defaults.
// Both names make the same line. 0.
int DuctCore_MakeWhiskerLine(std::unique_ptr<host::Line>& line, double directionDeg,
                             const host::Point3d& point);
int DuctCore_MakeEndTick(std::unique_ptr<host::Line>& line, double directionDeg,
                         const host::Point3d& point);

// The arm line: from the point at the symbol length from start along directionDeg (any
// multiple of 360 folded away) back to start, both z 0; end1 and end2 both get that far point.
// unused is not read. 0.
int DuctCore_MakeArmLine(std::unique_ptr<host::Line>& line, double directionDeg,
                         const host::Point3d& start, int unused, host::Point3d& end1,
                         host::Point3d& end2);
// The line of the symbol length from start in the direction angleDeg, z 0; end gets its far
// end. 0.
int DuctCore_MakeAngleLine(std::unique_ptr<host::Line>& line, const host::Point3d& start,
                           double angleDeg, host::Point3d& end);

// The fillet arc from point 1 to point 2 (DuctCore_GetPerpendicularCorner): the shorter arc
// about the meeting point of the perpendiculars, its angles rounded to three decimals. variant
// 1 takes the radius 50 less, 2 50 more, null or any other the radius itself. 0 with the arc;
// -1 with arc null when the perpendiculars are parallel or do not meet, or the radius would not
// be above 0: such an arc would be a degenerate or inside-out circle.
int DuctCore_MakeArcEntity(std::unique_ptr<host::Arc>& arc, double firstDirDeg,
                           double secondDirDeg, const host::Point3d& first,
                           const host::Point3d& second, const int* variant);
// The start and end points of an arc: at its radius from its centre in the directions of its
// start and end angles, rounded to 0.001 degree. The origin for both when the entity is no arc
// or null.
void DuctCore_GetArcEndPoints(const host::Entity* entity, host::Point3d& start,
                              host::Point3d& end);

// One hidden-line segment between two of the corners P1..P4 and band points B1..B4, on
// KXHIDE_LAYER with line weight, colour and linetype ByLayer. Kind 0, index 0 to 7: B1-P2,
// P2-P1, P1-P4, P4-P3, P3-B2, B2-B3, B3-B4, B4-B1; kind 2, index 0 to 3: B1-B2, B2-B3, B3-B4,
// B4-B1. Any other kind or index gives null.
std::unique_ptr<host::Line> DuctCore_MakeOutlineSegment(
    int kind, int index, const host::Point3d& p1, const host::Point3d& p2,
    const host::Point3d& p3, const host::Point3d& p4, const host::Point3d& b1,
    const host::Point3d& b2, const host::Point3d& b3, const host::Point3d& b4);
// Kind 0 of the round outline, on KXHIDE_LAYER, ByLayer: index 0 the line B1-B4, 1 B4-B3,
// 2 B3-B2, 3 the arc about centre with radius from the angle of B1 to the angle of B2 (seen
// from the centre). Any other kind or index gives null, never a line without points.
std::unique_ptr<host::Entity> DuctCore_MakeRoundOutlineSegment(
    int kind, int index, const host::Point3d& centre, double radius, const host::Point3d& b1,
    const host::Point3d& b2, const host::Point3d& b3, const host::Point3d& b4);

// The side lines of a two-leg corner of duct width 100 with legs of the symbol length along
// legDeg1 (b) and legDeg2 (c) from corner: G where b's left side meets c's right side, H where
// c's left side meets b's right side (lines extended; for parallel legs, which never meet, the
// corner's own offsets across b). Pairs in order: G and the end of b's left side, H and the
// end of b's right side, H and the end of c's left side, G and the end of c's right side.
void DuctCore_CalcCornerOutline(const host::Point3d& corner, double legDeg1, double legDeg2,
                                host::Point3d (&points)[8]);
// The four lines of those pairs, with the drawing's defaults, not appended. Both names make
// the same lines: the hidden outline of a bend made of two straight arms.
void DuctCore_MakeCornerOutline(std::unique_ptr<host::Line> (&lines)[4],
                                const host::Point3d& corner, double legDeg1, double legDeg2);
void DuctCore_MakeBendLines(std::unique_ptr<host::Line> (&lines)[4], const host::Point3d& corner,
                            double legDeg1, double legDeg2);

// The drop symbol: a ByBlock leg from (100, 0) (rectangular) or (80, 0) (round) to (L, 0), the
// hidden rectangle 100 wide along it, the end tick at (L, 0) when whisker is not 0, connection
// points at (L, 0) and the origin; all turned by angleDeg. branchForm is not read. 0.
int DuctCore_DrawDropSymbol(host::BlockRecord& block, int shape, int branchForm, int whisker,
                            double angleDeg);
