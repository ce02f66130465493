// Small routines on route parts that the route engines, the reactors and the repairs share: the
// fields of a part's KX_LINK record, the flat intersection of two lines, a point's perpendicular
// distance to a line, and the outline and the connection points of a route piece. Main thread
// only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

// Intersection of the lines a-b and c-d in the XY plane (z of all four taken as 0, the result's z
// 0). extendMode 0: only within both segments, 1 the first line extended, 2 the second, 3 both.
// 0 found (result written), 1 none (parallel lines included), -1 for another mode.
int IntersectSegmentsFlat(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                          const host::Point3d& d, host::Point3d& result, int extendMode);

// The distance from point to the line a-b along the line's normal, the normal's foot into foot:
// DuctCore_PerpendicularDistance with the same extend mode (3 both lines extended). -1, foot
// unchanged, when they do not meet.
double PerpendicularDistance(const host::Point3d& a, const host::Point3d& b,
                             const host::Point3d& point, host::Point3d& foot, int extendMode = 3);

// Replaces points with the outline of a route piece in world coordinates, as a closed polygon
// without the closing point repeated: the vertices of the last polyline on the hidden-line layer
// of its definition, else the four XY corners of its extents (at the lower z). Empty when the
// entity is no block reference or has no extents.
void GetRouteOutline(const host::Entity& entity, std::vector<host::Point3d>& points);

// Empties points and fills them with the part's connection points (world coordinates, in the
// definition's order); stays empty when the part has none or cannot be read.
void GetRouteConnectPoints(host::ObjectId part, std::vector<host::Point3d>& points);

namespace tarvo::routeedit {

// The "|"-separated fields of the first string of the object's KX_LINK record, without the empty
// field a closing "|" leaves; nullopt when it has no record or cannot be read.
std::optional<host::StringList> LinkFields(host::ObjectId id);
std::optional<host::StringList> LinkFields(const host::DbObject& object);
// The fields of one record string, as LinkFields splits it.
host::StringList SplitLinkRecord(const std::wstring& record);

}  // namespace tarvo::routeedit

// The direction of a route piece: the angle from its second end point to its first; 0 when the
// piece's end points cannot be read.
double DuctCore_GetRouteAngle(host::ObjectId piece);
