// Crossings of a line with a line, circle, arc or ellipse through the host's entity
// intersection, and the foot of a line from a point to a circle or arc, as C++ for the library's
// own code; the RootComn_ exports of curve_intersections.h are firewalls over these. Inputs are
// taken in the XY plane; mode numbers the extended operands as the host does (0 to 3).
#pragma once

#include "host/geom/fwd.h"

#include <optional>
#include <vector>

namespace kxcomn {

// 0 and point = the first crossing of the lines p1-p2 and p3-p4, both extended; 1 when they do
// not cross (point untouched); -1 when the host's intersection fails.
int CrossLineWithLine(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                      const host::Point3d& p4, host::Point3d& point);
// The crossings of the circle (normal +Z) with the line p1-p2 in the host's order; none when the
// host's intersection fails or mode is outside 0 to 3.
std::optional<std::vector<host::Point3d>> CrossCircleWithLine(const host::Point3d& center,
                                                              double radius,
                                                              const host::Point3d& p1,
                                                              const host::Point3d& p2, int mode);
// The same for the arc counter-clockwise from startAngleRad to endAngleRad.
std::optional<std::vector<host::Point3d>> CrossArcWithLine(const host::Point3d& center,
                                                           double radius, double startAngleRad,
                                                           double endAngleRad,
                                                           const host::Point3d& p1,
                                                           const host::Point3d& p2, int mode);
// The same for the full ellipse of major radius a in the direction angleDeg and minor radius b;
// none also when a is not above 0 or b / a is not in (0, 1].
std::optional<std::vector<host::Point3d>> CrossEllipseWithLine(const host::Point3d& center,
                                                               double a, double b, double angleDeg,
                                                               const host::Point3d& p1,
                                                               const host::Point3d& p2, int mode);
// The foot on the circle of the line from p to the centre (its first crossing) and its distance
// from p in the XY plane. -1 with foot untouched when there is no crossing; -1 with foot = p
// (z 0) when the intersection fails.
double FootOnCircle(const host::Point3d& center, double radius, const host::Point3d& p,
                    host::Point3d& foot, int mode);
// The same for the arc from startAngleRad to endAngleRad.
double FootOnArc(const host::Point3d& center, double radius, double startAngleRad,
                 double endAngleRad, const host::Point3d& p, host::Point3d& foot, int mode);

}  // namespace kxcomn
