// Intersections of a line with a line, circle, arc or ellipse, and the foot of a line from a
// point to a circle or arc, computed by the host's entity intersection on temporary entities in
// the XY plane (z of the inputs taken as 0; the caller's points are not changed). C exports;
// none throws.
//
// mode says which operand is extended, as the host numbers it: 0 neither, 1 the curve (the first
// operand: a circle stays itself, an arc becomes its circle), 2 the line, 3 both. A mode outside
// 0 to 3 fails like a failed host intersection.
#pragma once

#include <vector>

#include "host/geom/fwd.h"
#include "kxcomn/export.h"

extern "C" {

// 0 and point = the first crossing of the lines p1-p2 and p3-p4, both extended; 1 when they do
// not cross (parallel; point untouched); -1 when the host's intersection fails.
KXCOMN_API int RootComn_IntersectionLineAndLine(const host::Point3d& p1, const host::Point3d& p2,
                                                const host::Point3d& p3, const host::Point3d& p4,
                                                host::Point3d& point) noexcept;
// Appends the crossings of the circle (normal +Z) with the line p1-p2 in the host's order: 0; -1
// when the host's intersection fails (points unchanged).
KXCOMN_API int RootComn_IntersectionCircleAndLine(const host::Point3d& center, double radius,
                                                  const host::Point3d& p1,
                                                  const host::Point3d& p2,
                                                  std::vector<host::Point3d>& points,
                                                  int mode) noexcept;
// As the circle form for the arc counter-clockwise from startAngleRad to endAngleRad.
KXCOMN_API int RootComn_IntersectionArcAndLine(const host::Point3d& center, double radius,
                                               double startAngleRad, double endAngleRad,
                                               const host::Point3d& p1, const host::Point3d& p2,
                                               std::vector<host::Point3d>& points,
                                               int mode) noexcept;
// Empties points, then stores the crossings of the full ellipse (major radius a in the
// direction angleDeg, minor radius b) with the line p1-p2: 0; -1 when the major axis cannot be
// formed (a not above 0), b / a is not in (0, 1], or the host's intersection fails.
KXCOMN_API int RootComn_IntersectionEllipseAndLine(const host::Point3d& center, double a,
                                                   double b, double angleDeg,
                                                   const host::Point3d& p1,
                                                   const host::Point3d& p2,
                                                   std::vector<host::Point3d>& points,
                                                   int mode) noexcept;
// Intersects the circle with the line from p to the centre; foot = the first crossing and the
// result its distance from p (in the XY plane). -1 with foot untouched when there is no
// crossing; -1 with foot = p (z 0) when the intersection fails.
KXCOMN_API double RootComn_VerticalLegPointCircleAndLine(const host::Point3d& center,
                                                         double radius, const host::Point3d& p,
                                                         host::Point3d& foot, int mode) noexcept;
// As the circle form, with the arc from startAngleRad to endAngleRad.
KXCOMN_API double RootComn_VerticalLegPointArcAndLine(const host::Point3d& center, double radius,
                                                      double startAngleRad, double endAngleRad,
                                                      const host::Point3d& p,
                                                      host::Point3d& foot, int mode) noexcept;

}  // extern "C"
