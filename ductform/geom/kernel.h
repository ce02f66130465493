// The shape library's own plane-geometry routines, beside the common library's Esg_ routines
// that are built into this library from their own sources (kxcomn/data/esg_geometry.h): a side
// test without a tolerance band, a point-on-segment test and intersections whose tolerances
// follow the project unit factor, circle constructions, tangents from a point, angle helpers and
// the corner routines. None of it is exported; callers own every record, outputs included.
// Angles are degrees, counter-clockwise from +x. Results are codes; outputs written before a
// later step fails stay written.
#pragma once

#include "kxcomn/data/esg_geometry.h"

namespace ductform::geom {

using kxcomn::esg::Arcs;
using kxcomn::esg::Circle;
using kxcomn::esg::Line;
using kxcomn::esg::Point;

// The point-on-segment tolerance: project unit factor x 0.01.
double OnSegmentTolerance() noexcept;

}  // namespace ductform::geom

extern "C" {

// *side = 1 left of start -> end, -1 right, 0 only exactly on the line; 1 (side 0) for a
// degenerate line, else 0.
int Esg_side_p2l(kxcomn::esg::Line* line, kxcomn::esg::Point* point, int* side) noexcept;
// Brings the angle into [0, 360) by whole turns; a value within 0.01 of 0 becomes 0. 1 for a null
// pointer; a value that is not finite is left as it is.
int Esg_norm_angle(double* angle) noexcept;
// 1 when the point lies on the segment within project factor x 0.01 (distance from its foot and
// length balance), else 0.
int Esg_check_onSeg(kxcomn::esg::Line* segment, kxcomn::esg::Point* point) noexcept;
// 0 found (*count 1 or 2; one point is written to both outputs), 1 the same circle, 2 concentric,
// 3 apart (*count 0).
int Esg_cross_c2c(kxcomn::esg::Circle* first, kxcomn::esg::Circle* second, int* count,
                  kxcomn::esg::Point* firstPoint, kxcomn::esg::Point* secondPoint) noexcept;
// The infinite line against the arc (ends taken within project factor x 0.1): 1 two points, 2 one
// in first, 0 none. Dropped slots are set to (0, 0); a degenerate line gives 0 and leaves them.
int Esg_cross_l2a(kxcomn::esg::Line* line, kxcomn::esg::Arcs* arc, kxcomn::esg::Point* first,
                  kxcomn::esg::Point* second) noexcept;
// The segment forms: as the line forms, keeping only points on the segment (the second slot is
// not cleared when its point is dropped).
int Esg_cross_i2a(kxcomn::esg::Line* segment, kxcomn::esg::Arcs* arc, kxcomn::esg::Point* first,
                  kxcomn::esg::Point* second) noexcept;
int Esg_cross_i2c(kxcomn::esg::Line* segment, kxcomn::esg::Circle* circle,
                  kxcomn::esg::Point* first, kxcomn::esg::Point* second) noexcept;
// 1 when the segments cross; the output holds the carriers' crossing, (0, 0) when parallel.
int Esg_cross_i2i(kxcomn::esg::Line* first, kxcomn::esg::Line* second,
                  kxcomn::esg::Point* result) noexcept;
// 1 when the infinite first line crosses the second segment.
int Esg_cross_l2i(kxcomn::esg::Line* line, kxcomn::esg::Line* segment,
                  kxcomn::esg::Point* result) noexcept;
// The circles of the radius through two points: 0 with *count 1 or 2 (the first centre left of
// first -> second), else 1.
int Esg_circle_2p(kxcomn::esg::Point* first, kxcomn::esg::Point* second, double radius,
                  kxcomn::esg::Circle* circles, int* count) noexcept;
// The circles of the radius through a point and tangent to a line: 0 with *count 1 or 2, else 1.
int Esg_circle_p2l(kxcomn::esg::Point* point, kxcomn::esg::Line* line, double radius,
                   kxcomn::esg::Circle* circles, int* count) noexcept;
// Tangent segments from a point to a circle, each from the point to its point of contact; a point
// within 0.5 of the circle gives one tangent of the length, centred on it. 0 with *count 1 or 2,
// else 1.
int Esg_tangentLine_p2c(kxcomn::esg::Point* point, kxcomn::esg::Circle* circle, double length,
                        kxcomn::esg::Line* lines, int* count) noexcept;
// *flag = 1 when the directions differ by less than the tolerance (degrees) or by 180 within it.
// 1 when a line has no direction, else 0.
int Esg_check_parallel(kxcomn::esg::Line* first, kxcomn::esg::Line* second, double toleranceDeg,
                       int* flag) noexcept;
// The sweep from one angle to another, counter-clockwise for sense 1, else clockwise; 1 (output
// untouched) when the angles are equal within 0.01.
int Esg_sweep_angle(int sense, double fromDeg, double toDeg, double* sweepDeg) noexcept;
// *flag = 1 when the angle lies on the counter-clockwise sweep start -> end, ends included; 1 when
// start and end are equal within 0.01.
int Esg_check_inRange(double startDeg, double endDeg, double angleDeg, int* flag) noexcept;
// *flag = 1 when the counter-clockwise sweep from -> to is under 180; 1 when they are equal within
// 0.01.
int Esg_check_ccwMinor(double fromDeg, double toDeg, int* flag) noexcept;

// Corner routines: the chamfer cut or fillet arc of the corner between a line (or segment) and a
// second line or an arc, with both trimmed back to it; the pick variants work on the corner on
// the pick's side. 0, or non-zero for the failing step.
int Esg_chamfer_l2l(kxcomn::esg::Point* pick, kxcomn::esg::Line* first, kxcomn::esg::Line* second,
                    double distance, kxcomn::esg::Line* cut, kxcomn::esg::Line* firstTrimmed,
                    kxcomn::esg::Line* secondTrimmed) noexcept;
int Esg_chamfer_i2i(kxcomn::esg::Line* first, kxcomn::esg::Line* second, double distance,
                    kxcomn::esg::Line* cut, kxcomn::esg::Line* firstTrimmed,
                    kxcomn::esg::Line* secondTrimmed) noexcept;
int Esg_chamfer_l2a(kxcomn::esg::Point* pick, kxcomn::esg::Line* line, kxcomn::esg::Arcs* arc,
                    double distance, kxcomn::esg::Line* cut, kxcomn::esg::Line* lineTrimmed,
                    kxcomn::esg::Arcs* arcTrimmed) noexcept;
int Esg_chamfer_i2a(kxcomn::esg::Line* segment, kxcomn::esg::Arcs* arc, double distance,
                    kxcomn::esg::Line* cut, kxcomn::esg::Line* lineTrimmed,
                    kxcomn::esg::Arcs* arcTrimmed) noexcept;
int Esg_fillet_l2a(kxcomn::esg::Point* pick, kxcomn::esg::Line* line, kxcomn::esg::Arcs* arc,
                   double radius, kxcomn::esg::Arcs* fillet, kxcomn::esg::Line* lineTrimmed,
                   kxcomn::esg::Arcs* arcTrimmed) noexcept;
int Esg_fillet_i2a(kxcomn::esg::Line* segment, kxcomn::esg::Arcs* arc, double radius,
                   kxcomn::esg::Arcs* fillet, kxcomn::esg::Line* lineTrimmed,
                   kxcomn::esg::Arcs* arcTrimmed) noexcept;

}  // extern "C"
