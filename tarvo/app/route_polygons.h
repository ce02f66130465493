// Plane geometry of the route selection filter: the outlines it hands the host for the entities of
// an exploded route piece (the inside test against a crossing selection's outline is
// plane_polygons.h). Only x and y take part in the tests; z rides along.
#pragma once

#include "tarvo/common/routines/plane_polygons.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <utility>
#include <vector>

class CSSGetFilter;

// Two corners of a box that stretches from a past b by 100 units; for a direction within 0.2
// degrees past a multiple of 90 degrees the box is 100 units wide on each side of the segment.
std::pair<host::Point3d, host::Point3d> SegmentBox(const host::Point3d& a, const host::Point3d& b);

// The outline to hand for a line s-e against a crossing polygon: around the part of the line
// that lies inside it, from the midpoint to past the inner end (or past both ends). With neither
// end inside: the polygon itself when close is set, else nothing. With close set the result is
// the bounding rectangle of the corners.
std::vector<host::Point3d> LinePolygon(const host::Point3d& s, const host::Point3d& e,
                                       const std::vector<host::Point3d>& polygon, bool close);

// The bounding rectangle of the outlines LinePolygon gives for each edge of the closed polyline
// through the vertices.
std::vector<host::Point3d> PolylinePolygon(const std::vector<host::Point3d>& vertices,
                                           const std::vector<host::Point3d>& polygon);

// The index of the first crossing selection of the filter that added the piece; -1 when none.
int FindPolygonOfPiece(const CSSGetFilter& filter, host::ObjectId pieceId);
