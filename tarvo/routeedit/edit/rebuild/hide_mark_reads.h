// The hide marks inside a route piece's block (the break symbols on the hide-mark layer where a
// route runs under another) and its hidden-line outline: the centres of hatch marks, the marks
// left beyond a shortened piece, the side of the piece a mark lies on, and the width of the
// outline the piece is drawn with under another route. Piece blocks are drawn unrotated at scale
// 1: a member's drawing position is its block position moved by the insertion point. Main thread
// only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// The centre of a hatch's boundary: points is emptied and gets the start and end of every
// straight boundary edge (z 0), the last edge first; centre is their mean (the origin when
// there are none). The number of points; 0 for a null entity, one that is no hatch, or a
// boundary without a straight edge (a circle).
int GetHatchBoundaryCentre(const host::Entity* entity, host::Point3d& centre,
                           std::vector<host::Point3d>& points);

// Appends the drawing position of the boundary centre of each hatch on the part's hide-mark
// layer that has one; points is not emptied first. Its size afterwards; 0 when the part is no
// readable block reference.
int GetHideMarkCentres(host::ObjectId part, std::vector<host::Point3d>& points);

// Erases the part's hide marks at point along the part: those with a reference point (a
// point's position, a line's middle and ends, a circle's centre, an arc's centre and ends, a
// hatch's boundary centre) whose foot on the part's axis lies within distance of the point's
// foot, and hatches whose boundary edges, seen on the axis, span the point's foot. Nothing for a
// part with fewer than two connection points.
void EraseHideMarksNearPoint(host::ObjectId part, const host::Point3d& point, double distance);

// EraseHideMarksNearPoint for each point, from the last to the first; for route line pieces
// only.
void EraseHideMarksAtPoints(const std::vector<host::Point3d>& points, host::ObjectId piece,
                            double distance);

// Erases the hide marks of a route line piece that lie wholly beyond its ends: every mark none of
// whose reference points (a point's position, a line's middle, a circle's centre, an arc's ends,
// a hatch's boundary centre) has its foot on the axis lengthened by 1 at both ends, and every
// mark without a reference point.
void EraseStrayHideMarks(host::ObjectId piece);

// The side (1 or 2, by the quadrant of the axis) of the first hatch mark of the part whose
// centre's foot on the axis (the connection point nearer the insertion point first, the axis
// lengthened by 1) lies within 5 of point; 0 when none does.
int GetHideMarkSideNear(host::ObjectId part, const host::Point3d& point);

// The height across the axis of the lines on the hidden-line layer inside the block (block
// coordinates turned onto the axis direction); with parallelOnly given and 1 only the lines
// running along the axis count. 0 when not measurable (no block reference, fewer than two
// connection points, no such line).
double GetHideOutlineHeight(host::ObjectId reference, const int* parallelOnly = nullptr);

// The width of the part's hidden-line outline across the middle of its first two connection
// points: the distance between the first two crossings of the perpendicular there with the
// segments the outline's polyline vertices form one after the other. 0 when not measurable.
double GetHideOutlineWidth(host::ObjectId part);

// Sets every point's z to 0 and turns it about the drawing origin by minus angleRad.
void RotatePointsAboutOrigin(std::vector<host::Point3d>& points, double angleRad);

// The componentwise minimum and maximum of the points; both the origin for no points.
void GetPointsBounds(const std::vector<host::Point3d>& points, host::Point3d& lower,
                     host::Point3d& upper);

// The side (1 or 2) of the hatch mark of the part at point along its axis (the connection point
// nearer the insertion point first; MatchPointAlongAxis with the part's tolerance and the end
// rule); 0 when none is there.
int GetHideMarkSideAt(host::ObjectId part, const host::Point3d& point);

// Where the closed outline crosses the part's axis (lengthened by 1) at its first two crossings:
// the side of the hatch mark at each (GetHideMarkSideAt), the crossing nearer the axis start to
// first, the other to second. Both 0 when the part has fewer than two connection points or
// nothing crosses.
void GetOutlineCrossingSides(host::ObjectId part, const std::vector<host::Point3d>& outline,
                             int& first, int& second);
