// The 2D geometry kernel as C++: what the Esg_ exports of esg_geometry.h compute, on records
// passed by reference, for the library's own code. Units, tolerances and result codes are those
// the exports document; the exports only check their pointers and convert.
#pragma once

#include "kxcomn/data/esg_geometry.h"

#include <optional>
#include <span>

namespace kxcomn::esg {

// Length of the line; none for a degenerate line.
std::optional<double> LineLength(const Line& line);
// Unit vector from start to end (axis-parallel lines exactly); none for a degenerate line.
std::optional<Point> UnitVector(const Line& line);
// The same, with the line's length (LineLength's value) into length when there is one.
std::optional<Point> UnitVector(const Line& line, double& length);
// Direction from -> to in degrees as Esg_get_angle gives it; none when both coordinate
// differences are at most 0.1.
std::optional<double> AngleDeg(Point from, Point to);

// Whether the point lies on the segment within tolerance (Esg_check_onPnt).
bool IsOnSegment(const Line& segment, Point point, double tolerance);
// 1 left of start -> end, -1 right, 0 on the line or for a degenerate line.
int SideOf(const Line& line, Point point);
// Foot of the perpendicular on the infinite line; the point itself for a degenerate line.
Point FootOnLine(Point point, const Line& line);
// Esg_parallel_line's codes: 0 and result, or 1 to 4 (result untouched).
int ParallelLine(const Line& line, Point sidePoint, double distance, Line& result);
// output[i] = input[i] turned counter-clockwise by angleDeg about center; output holds at least
// as many points as input, and the two may be the same points.
void Rotate(double angleDeg, Point center, std::span<const Point> input, std::span<Point> output);
// output[i] = input[i] reflected across the infinite axis (copied for a degenerate axis).
void Mirror(const Line& axis, std::span<const Point> input, std::span<Point> output);
// Mirror point by point, the axis's direction worked out once for all the points reflected.
class MirrorAcross {
public:
    explicit MirrorAcross(const Line& axis);
    Point operator()(Point point) const;

private:
    Point m_start;
    std::optional<Point> m_unit;  // none for a degenerate axis
};

// Intersections with the codes and outputs of the exports of the same contract
// (Esg_inter_l2l, Esg_inter_i2i, Esg_inter_l2c, Esg_inter_i2c, Esg_inter_l2a, Esg_inter_i2a,
// Esg_inter_c2c).
int CrossLines(const Line& first, const Line& second, Point& result);
int CrossSegments(const Line& first, const Line& second, Point& result);
int CrossLineCircle(const Line& line, const Circle& circle, Point& first, Point& second);
int CrossSegmentCircle(const Line& segment, const Circle& circle, Point& first, Point& second);
int CrossLineArc(const Line& line, const Arcs& arc, Point& first, Point& second);
int CrossSegmentArc(const Line& segment, const Arcs& arc, Point& first, Point& second);
int CrossCircles(const Circle& first, const Circle& second, int& count, Point& firstPoint,
                 Point& secondPoint);

// Fillets and tangents with the codes of Esg_fillet_l2l, Esg_tangentArc_l2l and
// Esg_tangentLine_c2c.
int Fillet(Point pickPoint, const Line& first, const Line& second, double radius, Arcs& arc,
           Line& firstTrimmed, Line& secondTrimmed);
int TangentCircles(const Line& first, const Line& second, double radius,
                   std::span<Circle, 4> circles);
int TangentLines(const Circle& first, const Circle& second, std::span<Line, 4> lines, int& count);

}  // namespace kxcomn::esg
