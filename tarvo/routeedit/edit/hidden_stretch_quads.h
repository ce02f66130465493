// The areas of a route piece's hidden stretches as quadrilaterals (four points in order around
// the area) and the plan geometry that serves them. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Grows a quadrilateral of exactly four points by margin on every side: the sides p0-p3 and p1-p2
// become |p1-p2| + 2·margin long, then the sides p1-p0 and p2-p3 become |p0-p1| + 2·margin long,
// each about its own midpoint and along its own direction. Any other point count, and a side of
// no length, is left alone.
void GrowQuad(std::vector<host::Point3d>& quad, double margin);

// Mirrors across the line b-c (extended, in plan) every point not on side (1 or 2, as
// RuleComn_isSide gives it); a mirrored point gets z 0. The others are left as they are.
void MirrorPointsToSide(int side, const host::Point3d& b, const host::Point3d& c,
                        std::vector<host::Point3d>& points);

// Fills quads (emptied first) with the stretches of the piece's drawn lines that a hidden-line
// break left out and that hold no note, four corners each in drawing coordinates. A single line
// gives areas 2 wide across it; a double line areas reaching 1 beyond its sides. A break at an end
// of the piece counts only when a hidden-line mark stands there. 0 with at least one area; -1
// otherwise (no route kind, fewer than two connection or length points, no second side, sides
// with different counts).
int GetHiddenStretchQuads(host::ObjectId part, std::vector<host::Point3d>& quads);

// Breaks the piece's drawn lines inside each quadrilateral of quads (taken four points at a time,
// a shorter rest left out), as the hidden-line cutting does under a cover. 0; -1 when quads holds
// fewer than four points. quads is emptied either way.
int HideUnderQuads(host::ObjectId part, std::vector<host::Point3d>& quads);
