// The 2D geometry kernel: plain records of points, lines, circles and arcs, and the Esg_ functions
// that measure, project, offset, intersect, fillet, rotate and mirror them. Shared by the part
// drawing reader, picking and the plug-ins; the shape library uses these same exports.
//
// Every record is owned by the caller, outputs included. Tolerances are absolute drawing units
// (degrees where angles are compared) fixed in each function. Angles are degrees, counter-
// clockwise from +X. No function allocates, throws or shows a message; failures are result codes
// and leave outputs untouched unless a comment says they are set to (0, 0). A null argument is
// taken as the function's failure (or, for functions without a result, does nothing).
#pragma once

#include "kxcomn/export.h"

// The records live in the kernel's namespace, apart from the host's entity classes of the same
// names (host::Line, host::Circle); the exports keep their names and C linkage.
namespace kxcomn::esg {

// A 2D point, or a unit vector where a function says so.
struct Point {
    double x;
    double y;
};

// Two points: functions named l2... take the infinite line through them, i2... the segment.
// Degenerate when start and end are exactly equal.
struct Line {
    Point start;
    Point end;
};

struct Circle {
    Point center;
    double radius;
};

// Counter-clockwise from startAngle to endAngle, degrees.
struct Arcs {
    Point center;
    double radius;
    double startAngle;
    double endAngle;
};

}  // namespace kxcomn::esg

extern "C" {

// Lengths, directions and angles.

// 0 and the length; 1 for a degenerate line (length not written).
KXCOMN_API int Esg_line_length(kxcomn::esg::Line* line, double* length) noexcept;
// 0 and the unit vector from start to end; 1 for a degenerate line. Vertical and horizontal
// lines give their axis direction exactly.
KXCOMN_API int Esg_line_vectle(kxcomn::esg::Line* line, kxcomn::esg::Point* unit) noexcept;
// Sets *angle to 0, then: 1 when both coordinate differences are at most 0.1; else 0 and the
// direction from -> to in [0, 360), except that directions within 0.0001 radian below +X stay
// tiny negative angles. An x difference of at most 0.1 counts as exactly vertical (90 or 270).
KXCOMN_API int Esg_get_angle(kxcomn::esg::Point* from, kxcomn::esg::Point* to,
                             double* angle) noexcept;

// Point and line relations.

// 1 when the point lies on the segment: |AB - (AP + PB)| strictly below tolerance; else 0.
KXCOMN_API int Esg_check_onPnt(kxcomn::esg::Line* segment, kxcomn::esg::Point* point,
                               double tolerance) noexcept;
// *side = 1 left of start -> end, -1 right, 0 on the line or for a degenerate line. The band is
// the cross product with the full direction within +-0.1: an area, so it scales with length.
KXCOMN_API void Esg_judge_pside(kxcomn::esg::Line* line, kxcomn::esg::Point* point,
                                int* side) noexcept;
// *foot = the foot of the perpendicular on the infinite line; the point itself for a degenerate
// line.
KXCOMN_API void Esg_project_p2l(kxcomn::esg::Point* point, kxcomn::esg::Line* line,
                                kxcomn::esg::Point* foot) noexcept;
// 0 and the parallel line at distance on the side of sidePoint (a point on the line takes the
// right side), as long as the line; 1 degenerate line, 2 distance exactly 0, 3 no direction, 4 no
// length.
KXCOMN_API int Esg_parallel_line(kxcomn::esg::Line* line, kxcomn::esg::Point* sidePoint,
                                 double distance, kxcomn::esg::Line* result) noexcept;
// output[i] = input[i] turned counter-clockwise by angle degrees about center; count <= 0 does
// nothing. input and output may be the same array.
KXCOMN_API void Esg_rotate(double angle, kxcomn::esg::Point* center, int count,
                           kxcomn::esg::Point* input, kxcomn::esg::Point* output) noexcept;
// output[i] = input[i] reflected across the infinite axis; an unchanged copy for a degenerate
// axis. input and output may be the same array.
KXCOMN_API void Esg_mirror(kxcomn::esg::Line* axis, int count, kxcomn::esg::Point* input,
                           kxcomn::esg::Point* output) noexcept;

// Line intersections.

// 1 and where the two infinite lines cross; 0 for a degenerate line (result untouched) or when
// the cross product of the full directions is at most 0.1 (parallel; result set to (0, 0)).
KXCOMN_API int Esg_inter_l2l(kxcomn::esg::Line* first, kxcomn::esg::Line* second,
                             kxcomn::esg::Point* result) noexcept;
// 1 when the infinite lines cross on both segments (on-point tolerance 0.5); else 0. The crossing
// is written whenever the infinite lines cross.
KXCOMN_API int Esg_inter_i2i(kxcomn::esg::Line* first, kxcomn::esg::Line* second,
                             kxcomn::esg::Point* result) noexcept;

// Lines with circles and arcs.

// 1 two points (first then second along the line); 2 one touching point in first (second set to
// (0, 0)); 0 none, both set to (0, 0) (also for a degenerate line).
KXCOMN_API int Esg_inter_l2c(kxcomn::esg::Line* line, kxcomn::esg::Circle* circle,
                             kxcomn::esg::Point* first, kxcomn::esg::Point* second) noexcept;
// The segment form: 1 both points on the segment; 2 one point, in first; 0 none.
KXCOMN_API int Esg_inter_i2c(kxcomn::esg::Line* segment, kxcomn::esg::Circle* circle,
                             kxcomn::esg::Point* first, kxcomn::esg::Point* second) noexcept;
// As Esg_inter_l2c, keeping the points within the arc (ends included): 1 both, 2 one (in first,
// second set to (0, 0)), 0 none (both set to (0, 0)). Arc angles of 360 or more are taken one
// turn lower; the record is not changed.
KXCOMN_API int Esg_inter_l2a(kxcomn::esg::Line* line, kxcomn::esg::Arcs* arc,
                             kxcomn::esg::Point* first, kxcomn::esg::Point* second) noexcept;
// The segment form: 1 both on the segment and the arc; 2 one, in first; 0 none.
KXCOMN_API int Esg_inter_i2a(kxcomn::esg::Line* segment, kxcomn::esg::Arcs* arc,
                             kxcomn::esg::Point* first, kxcomn::esg::Point* second) noexcept;
// 0 with *count 0, 1 or 2 points (one point is written to both outputs); 1 the same circle, 2
// concentric circles with other radii, 3 no common point (each with *count 0).
KXCOMN_API int Esg_inter_c2c(kxcomn::esg::Circle* first, kxcomn::esg::Circle* second, int* count,
                             kxcomn::esg::Point* firstPoint,
                             kxcomn::esg::Point* secondPoint) noexcept;

// Fillets and tangents.

// 0 with the arc of the radius that rounds the corner of the two lines holding pickPoint, and
// each line trimmed from its tangent point to its end away from the corner. 1 to 17 name the
// failing step; outputs may be partly written then.
KXCOMN_API int Esg_fillet_l2l(kxcomn::esg::Point* pickPoint, kxcomn::esg::Line* first,
                              kxcomn::esg::Line* second, double radius, kxcomn::esg::Arcs* arc,
                              kxcomn::esg::Line* firstTrimmed,
                              kxcomn::esg::Line* secondTrimmed) noexcept;
// 0 and the circles of the radius touching both infinite lines, written in order to circles[0..3]
// (up to four; entries not found are left as they were). 1 first line degenerate, 2 second, 3
// radius 0 or below, 4 parallel lines, 5 an angle not computable, 6 no angle between the lines,
// 7 and 8 construction failures.
KXCOMN_API int Esg_tangentArc_l2l(kxcomn::esg::Line* first, kxcomn::esg::Line* second,
                                  double radius, kxcomn::esg::Circle* circles) noexcept;
// 0 and the common tangent lines, each from its point on the first circle to its point on the
// second: lines[0..1] the outer tangents, and for circles apart lines[2..3] the crossing ones
// (*count 2 or 4). 1 for equal centres, radii summing below 0.01, centres too close to take an
// angle, or one circle inside the other (no common tangent).
KXCOMN_API int Esg_tangentLine_c2c(kxcomn::esg::Circle* first, kxcomn::esg::Circle* second,
                                   kxcomn::esg::Line* lines, int* count) noexcept;

}  // extern "C"
