// The two building blocks of the plate-like steel: the points of an (elliptical) arc, and a
// closed point outline extruded into a coloured solid on the tower layer.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace host {
class BlockRecord;
}

// Replaces the points by count + 1 points of the arc of radii rx (along the arc's own x axis) and
// ry about (cx, cy) in the plane z = 0, its axes turned by rotationDeg, running counter-clockwise
// from startDeg to endDeg (equal angles: a full turn); the last point lies exactly at the end
// angle. 0; 1 with the list empty for a count outside 2-50.
int Steel3D_GetArcPoints(std::vector<host::Point3d>& points, double rx, double ry, double cx,
                         double cy, double rotationDeg, double startDeg, double endDeg, int count);
// The solid of the closed outline at the elevation extruded by height along the outline's normal
// (counter-clockwise seen from above: up from the elevation; clockwise: down to it), in the
// true colour of the colour index, on the tower layer, appended to owner (open for write) or,
// without one, to model space of the working drawing. Null for a height below 0.5 (silently), an
// outline that bounds no region or a failed extrusion (each with a line on the command line).
// The point list is emptied, its storage released, whatever the outcome.
host::ObjectId Steel3D_ExtrudeOutline(std::vector<host::Point3d>& points, double elevation,
                                      double height, int colorIndex, host::BlockRecord* owner);
