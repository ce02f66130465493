// Geometric rules of the route engines in the XY plane of world coordinates: whole-degree
// directions and whether two directions agree (one degree of slack), sides, perpendicular feet,
// a point-in-rectangle test, the end of a segment outside a part, an inside test against a
// part's hidden-line outline, the corrected-point search and an entity's position and corners.
// z values are carried, never compared. Temporary entities never enter the drawing.
#pragma once

#include "kxcomn/export.h"

#include "host/db/entities/intersections.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

// The direction from a to b in whole degrees, 0 to 359 (0 for a point to itself).
KXCOMN_API int RuleComn_getIntAngle(host::Point3d a, host::Point3d b) noexcept;
// Whether a->b and c->d agree: equal whole degrees, or exact angles less than one degree apart
// (with modulo180 opposite directions count as one).
KXCOMN_API bool RuleComn_isDirection(host::Point3d a, host::Point3d b, host::Point3d c,
                                     host::Point3d d, bool modulo180) noexcept;
// 2 when p lies left of or on the directed line a->b, else 1.
KXCOMN_API int RuleComn_isSide(host::Point3d a, host::Point3d b, host::Point3d p) noexcept;
// The side of p by the quadrant of a->b: 1 or 2, 0 undecided (within 0.1), -1 failure.
KXCOMN_API int RuleComn_isSide1(host::Point3d a, host::Point3d b, host::Point3d p) noexcept;
// Whether the perpendicular of a-b through p or through q meets the segment a-b.
KXCOMN_API bool RuleComn_isLine(host::Point3d p, host::Point3d q, host::Point3d a,
                                host::Point3d b) noexcept;
// The number of crossings (0 or 1) of the perpendicular through p with the segment a-b.
KXCOMN_API int RuleComn_isOnLine(host::Point3d a, host::Point3d b, host::Point3d p) noexcept;
// 1 when p lies strictly inside the box in x and in y; points on the border are outside.
KXCOMN_API int RuleComn_PtInRect(host::Extents3d extents, host::Point3d p) noexcept;
// The end of the segment a-b that lies outside the part whose extents are given.
KXCOMN_API host::Point3d RuleComn_IntersectPoint(host::Extents3d extents, host::Point3d a,
                                                 host::Point3d b, host::ObjectId part) noexcept;
// The number of distinct crossings of a ray from p with the part's hidden-line pieces (odd:
// inside); -1 when the part cannot be opened.
KXCOMN_API int RuleComn_IsinSide(host::ObjectId part, host::Point3d p) noexcept;
// The point of line A nearest B0 that a ray from B1, turned in steps from A's direction, hits.
// 0 done (out stays B0 when nothing was hit); -1 no search (step not positive, lists too short,
// A parallel to B).
KXCOMN_API int RuleComn_getCorrectPoint(int step, const std::vector<host::Point3d>& a,
                                        const std::vector<host::Point3d>& b, host::Intersect mode,
                                        host::Point3d& out) noexcept;
// The same over the segments P0-P1 and P2-P3 with rays from P[index], nearest ref. 0 found,
// 1 none found (out untouched), -1 no search.
KXCOMN_API int RuleComn_getCorrectPoint(int step, const std::vector<host::Point3d>& p,
                                        host::Point3d ref, int index, host::Intersect mode,
                                        host::Point3d& out) noexcept;
// The position of a block reference; else the origin.
KXCOMN_API host::Point3d RuleComn_getInsertPos(host::ObjectId id) noexcept;
// Empties corners, then gives the entity's two corners (z 0 for entities outside a drawing).
KXCOMN_API void RuleComn_getRang(host::Entity* entity,
                                 std::vector<host::Point3d>* corners) noexcept;

namespace kxcomn::route {

// The planar angle from a to b in radians, 0 to below two pi (0 for a point to itself).
double PlanarAngle(const host::Point3d& a, const host::Point3d& b);
// The direction from a to b in whole degrees, 0 to 359 (0 for a point to itself).
int WholeDegrees(const host::Point3d& a, const host::Point3d& b);
// Whether a->b and c->d agree: equal whole degrees, or exact angles less than one degree apart
// (with modulo180 opposite directions count as one).
bool SameDirection(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                   const host::Point3d& d, bool modulo180);
// Whether p lies strictly inside the box in x and in y; points on the border are outside.
bool StrictlyInside(const host::Extents3d& extents, const host::Point3d& p);
// The end of the segment a-b that lies outside the part whose extents are given.
host::Point3d EndOutsidePart(const host::Extents3d& extents, const host::Point3d& a,
                             const host::Point3d& b, host::ObjectId part);
// The position of a block reference; nullopt for anything else or an id that does not open.
std::optional<host::Point3d> InsertionPoint(host::ObjectId part);

}  // namespace kxcomn::route
