// Small vector arithmetic on the kernel's Point record, shared by the Esg_ sources, and the
// points where the shape library's build of these sources differs.
//
// The Esg_ sources are compiled twice: into this library, and into the duct-fitting shape
// library with KXCOMN_ESG_SHAPE_VARIANT defined. That build links nothing but the run-time
// library, so its guard does not log through the host, and it answers two questions with the
// shape library's own routines (declared below, defined there): on which side of a line a point
// lies, without a tolerance band, when offsetting and filleting; and whether two circles meet,
// when finding common tangents.
#pragma once

#include <cmath>
#include <utility>

#include "host/base/result.h"
#include "host/geom/angles.h"
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/esg_kernel.h"

namespace kxcomn::esg {

constexpr Point Add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point Sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point Scale(Point v, double s) { return {v.x * s, v.y * s}; }
constexpr bool Equal(Point a, Point b) { return a.x == b.x && a.y == b.y; }
constexpr bool IsDegenerate(const Line& line) { return Equal(line.start, line.end); }
inline double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The unit vector of a direction in degrees.
inline Point DirectionDeg(double angleDeg)
{
    const double rad = host::DegToRad(angleDeg);
    return {std::cos(rad), std::sin(rad)};
}

#ifdef KXCOMN_ESG_SHAPE_VARIANT
namespace shape {
// 1 left of start -> end, -1 right, 0 exactly on the line or for a degenerate line.
int SideOfExact(const Line& line, Point point);
// The shape library's circle intersection, with CrossCircles' outputs and status codes.
int CrossCircles(const Circle& first, const Circle& second, int& count, Point& firstPoint,
                 Point& secondPoint);
}  // namespace shape
#endif

// The side of a point that offsets and fillets go by.
inline int OffsetSideOf(const Line& line, Point point)
{
#ifdef KXCOMN_ESG_SHAPE_VARIANT
    return shape::SideOfExact(line, point);
#else
    return SideOf(line, point);
#endif
}

// Whether two circles meet, for the common tangents: CrossCircles' status.
inline int MeetingStatus(const Circle& first, const Circle& second, int& count, Point& firstPoint,
                         Point& secondPoint)
{
#ifdef KXCOMN_ESG_SHAPE_VARIANT
    return shape::CrossCircles(first, second, count, firstPoint, secondPoint);
#else
    return CrossCircles(first, second, count, firstPoint, secondPoint);
#endif
}

// The export firewall: the body's result, or failCode when it throws.
template <class F>
auto Guard(decltype(std::declval<F>()()) failCode, F&& body) noexcept -> decltype(body())
{
#ifdef KXCOMN_ESG_SHAPE_VARIANT
    try {
        return body();
    } catch (...) {
        return failCode;
    }
#else
    return host::Guarded(failCode, std::forward<F>(body));
#endif
}

// Runs a body without a result behind the export firewall.
template <class F>
void GuardedVoid(F&& body) noexcept
{
    Guard(0, [&] {
        body();
        return 0;
    });
}

}  // namespace kxcomn::esg
