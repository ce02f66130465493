// Look-ups on the connection points of placed parts and on the end points of route pieces that
// the route engines share: nearest and farthest points, meeting points of two parts, how route
// ends lie, and the point an angle step reaches on a segment. Distances in drawing units. Main
// thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

namespace host {
class Entity;
enum class Intersect : int;
}  // namespace host

// The part's mark on the layer nearest to (farthest from) point, the first of equals. 0; -1 with
// out unchanged when the object is no block reference or has no mark on that layer.
int KxceComn_GetNearestConnectPoint(host::ObjectId part, const host::Point3d& point,
                                    host::Point3d& out, const wchar_t* layer);
int KxceComn_GetFarthestConnectPoint(host::ObjectId part, const host::Point3d& point,
                                     host::Point3d& out, const wchar_t* layer);

// The 0-based index of the first connection point of a that lies within tolerance of a
// connection point of b; indexInB (may be null) gets that point's index in b. -1 when none.
int KxceComn_FindConnectIndex(host::ObjectId a, host::ObjectId b, int* indexInB,
                              double tolerance);
// The first pair of connection points equal within 1 (a's order, then b's), 0-based. False, the
// outputs unchanged, when none.
bool KxceComn_FindMeetingConnectPoints(host::ObjectId a, host::ObjectId b, int& indexInA,
                                       int& indexInB);

// As KxceComn_FindMeetingConnectPoints; when a slopes (S402 not 0) a pair only counts when b's
// S401 lies within 2 (the difference cut to a whole number) of a's slope height at one of its
// two length points.
bool KxceComn_FindMeetingConnectPointsAtHeight(host::ObjectId a, host::ObjectId b,
                                               int& indexInA, int& indexInB);

// The free ends of a route part (the route rule's count, 0 to 2): nearEnd and farEnd (each may
// be null) get its free end and its other end; with two free ends and a reference point the
// route end nearer the reference comes first. While the step-by-step route command runs or Shift
// or Tab is held, a reference whose foot on the route axis lies the part's size (S120, else S121) or
// more from the free end gives 0: the user picked the piece's side, not its end. option goes to
// the route rule as its kind.
int KxceComn_GetRoutePartEnds(host::ObjectId part, host::Point3d* nearEnd, host::Point3d* farEnd,
                              const host::Point3d* reference, int option);

// Whether the route piece's two axis ends differ by more than 0.1 in x (xAxis) or in y. False
// when the object is no route-line block.
bool KxceComn_RouteEndsDiffer(host::ObjectId piece, bool xAxis);
// Which of two route pieces has a length point at levelY (tolerance 1) from which its other
// length point lies upwards (direction > 0) or downwards: 0 a, 1 b, -1 neither or not two route
// pieces with two length points each.
int KxceComn_RouteEndsMeet(host::ObjectId a, host::ObjectId b, double levelY, int direction);

// The point a ray from points[startIndex] reaches on segment 1 (points 0-1) when turned from
// segment 1's direction in steps of stepDeg, nearest to pick. Without option ARBITRARY_ANGLE on,
// the whole-degree step goes to the route rule's own search. 0 found (out set), 1 none, -1 the
// segments are parallel, the step is 0 or the index is out of range.
int KxceComn_GetAngleStepPoint(double stepDeg, const host::Point3d (&points)[4],
                               const host::Point3d& pick, int startIndex, host::Intersect mode,
                               host::Point3d& out);

// A line with the transform its points take and the point the sort measures from.
struct KxceLineRecord {
    host::ObjectId line;
    host::Matrix3d xform = host::Matrix3d::Identity();
    host::Point3d reference;
};
// Sort comparison: -1, 0 or 1 as a's transformed start point lies nearer to, as near as or
// farther from its reference point than b's. A line that does not open counts as farthest.
int KxceComn_CompareLineDistance(const KxceLineRecord& a, const KxceLineRecord& b);

// Copies of the lines a block reference shows (exploded) that lie on the reference's own layer
// or on "0"; the caller owns them. Empty for no block reference.
std::vector<std::unique_ptr<host::Entity>> KxceComn_CollectBlockLines(host::ObjectId reference);
// True unless both are route pieces; two route pieces cross when a line of one (as
// KxceComn_CollectBlockLines gives them) meets a line of the other.
bool KxceComn_RoutesCross(host::ObjectId a, host::ObjectId b);
