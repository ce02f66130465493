// Small geometry and marker routines of the route edit: showing an entity again, the two searches
// along the fittings of the edited pipe (the pipe edit group of RouteEditState), the quadrilateral
// of a hidden-line outline that a ray enters, and the reshaping of one hidden-line member of a
// rebuilt route block. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <vector>

// Redraws the entity visible again after the edit hid it.
void RouteEdit_ShowEntity(host::ObjectId entity);

// The nozzle class (1 or 6, the version number of a part with SNZ1) reached from the start part
// along a chain of stand symbols (parts type 8); end gets that nozzle and chain the parts walked,
// nozzle last. 0 with the chain empty when the chain ends anywhere else.
int RouteEdit_FollowSymbolChain(host::ObjectId start, host::ObjectId& end,
                                host::ObjectIdList& chain);

// The route pieces at the first fitting around the part that has any (0 when none has). When that
// fitting holds exactly one piece other than the reference piece, the fittings beyond its far
// connection point (seen from the reference piece's middle) are appended to out.
int RouteEdit_CollectBeyondBranch(host::ObjectId reference, host::ObjectId part,
                                  host::ObjectIdList& out);

// The quadrilaterals of the outline (four points each, read from the end) tried in turn with a
// ray from start along the quadrilateral's diagonal, twice its length: the first one it crosses is
// appended to out (its four points, last first) and the number of crossings returned; 0 when none
// crosses or the outline has fewer than four points.
int RouteEdit_FindCrossedQuad(const std::vector<host::Point3d>& outline, const host::Point3d& start,
                              std::vector<host::Point3d>& out);

// One hidden-line member (a polyline of the rebuilt block) reshaped by step: 0 and 1 the side line
// between first and second, moved by the first or the second transform; 2 a rectangle of length
// and half height displayFactor x 80 (stored in halfHeight) turned by angleRad about the origin;
// 3 the same rectangle ending at endPoint. Steps 0 to 3 put it on the hidden-line layer, colour 2,
// CONTINUOUS; the step then counts on. Always 0.
int RouteEdit_ShapeHideMember(host::ObjectId member, int& step, double& halfHeight, double length,
                              double angleRad, const host::Point2d& first,
                              const host::Point2d& second, const host::Point3d& endPoint,
                              const host::Matrix3d& firstTransform,
                              const host::Matrix3d& secondTransform);
