// Directions, sweeps, distances, angle normalisation, on-arc tests and elliptic-arc sampling of
// the exported geometry functions.
#include "ductform/geom/plane_geometry.h"

#include "ductform/geom/detail/item_geometry.h"
#include "ductform/geom/detail/kernel_math.h"

#include "host/geom/sine_cosine.h"

#include <cmath>

namespace ductform::geom {
namespace {

// Two points closer than this have no direction.
constexpr double kNoDirection = 1e-4;
// Coordinate difference under which a direction snaps to an axis.
constexpr double kAxisSnap = 0.5;
// Smallest radius of a usable arc, and the allowed difference between distance and radius.
constexpr double kArcBand = 0.5;
// Smallest semi-axis of an ellipse whose middle point can be found.
constexpr double kSmallestSemiAxis = 0.05;

// Whether the (normalised) angle lies on the normalised span; false for an unusable span, which
// IsUsableSpan tells apart.
bool IsOnSpan(const Arcs& span, double angle)
{
    double start = span.startAngle;
    double end = span.endAngle;
    NormalizeOneStep(start);
    NormalizeOneStep(end);
    NormalizeOneStep(angle);
    // A span whose end lies above its start is one plain interval. Otherwise it crosses zero and
    // the angle needs to pass only one of the two bounds: for 350 to 20, an angle of 5 passes
    // through the end bound. Ends that become equal once normalised, such as 0 and 360, also come
    // here and accept every angle in range, a full turn.
    if (end > start)
        return start <= angle && angle <= end;
    return angle >= start || angle <= end;
}

bool IsUsableSpan(const Arcs& span)
{
    // The ends are compared as given, before any normalising, so 0 and 360 count as different and
    // stay usable, while 0 and 0 do not.
    return span.radius >= kArcBand && span.startAngle != span.endAngle;
}

}  // namespace

std::optional<double> Direction(Point from, Point to)
{
    if (Equal(from, to) || Distance(from, to) < kNoDirection)
        return std::nullopt;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // The snap also keeps the division below away from a zero or tiny dx.
    if (std::fabs(dx) < kAxisSnap)
        return dy > kAxisSnap ? 90.0 : 270.0;
    if (std::fabs(dy) < kAxisSnap)
        return dx > kAxisSnap ? 0.0 : 180.0;
    // atan covers only the right half plane, so a negative dx needs half a turn more: (-10, 10)
    // gives -45 and then 135. A direction down to the right stays negative, (10, -10) giving -45,
    // so callers that compare against a span normalise it first.
    const double angle = host::RadToDeg(std::atan(dy / dx));
    return dx < 0.0 ? angle + 180.0 : angle;
}

void NormalizeOneStep(double& angle)
{
    if (angle < 0.0)
        angle += 360.0;
    else if (angle >= 360.0)
        angle -= 360.0;
}

int AngleOnArc(const Arcs& span, double angle)
{
    if (!IsUsableSpan(span))
        return -1;
    return IsOnSpan(span, angle) ? 0 : 1;
}

int PointOnArc(Point point, const Arcs& span)
{
    if (!IsUsableSpan(span))
        return -1;
    // The centre is ruled out by itself because with a radius of exactly 0.5 its distance of 0
    // would still be within the band.
    if (Equal(point, span.center) ||
        std::fabs(span.radius - Distance(span.center, point)) > kArcBand)
        return 1;
    // This direction carries the axis snap, so a point less than 0.5 off an axis through the
    // centre is judged at the axis angle itself.
    const auto direction = Direction(span.center, point);
    if (!direction)
        return 1;
    return IsOnSpan(span, *direction) ? 0 : 1;
}

bool SampleEllipse(std::span<Point> points, const EllipseArc& ellipse, int n)
{
    if (n < 2 || n > kMaxSegments || points.size() < static_cast<std::size_t>(n) + 1)
        return false;
    // Equal ends take the second form and give 360; a start of 350 and an end of 10 give 20.
    const double sweep = ellipse.start < ellipse.end ? ellipse.end - ellipse.start
                                                     : 360.0 - ellipse.start + ellipse.end;
    const double a = ellipse.a;
    const double b = ellipse.b;
    const double rotation = host::DegToRad(ellipse.rotation);
    for (int i = 0; i <= n; ++i) {
        // Polar angles from the axis of a, not the ellipse's parameter.
        const double thetaDeg = i == n ? ellipse.start + sweep : ellipse.start + sweep * i / n;
        const double theta = host::DegToRad(thetaDeg);
        double sine = 0.0;
        double cosine = 0.0;
        host::SineAndCosine(theta, sine, cosine);
        // Polar form of the ellipse about its centre: with a = 200 and b = 100 the radius is 200
        // at 0 degrees and 100 at 90. With a = b it is the circle's radius at every angle.
        const double radius = a * b / std::sqrt(a * a * sine * sine + b * b * cosine * cosine);
        const double turned = theta + rotation;
        // An unturned ellipse (every circle and arc) points where the radius was measured: the
        // same angle, bit for bit, has the same sine and cosine.
        double turnedCosine = cosine;
        double turnedSine = sine;
        // Zero and negative zero compare equal but have sines of different sign, so the sign bits
        // are compared as well.
        if (turned != theta || std::signbit(turned) != std::signbit(theta)) {
            host::SineAndCosine(turned, turnedSine, turnedCosine);
        }
        points[static_cast<std::size_t>(i)] = {ellipse.center.x + radius * turnedCosine,
                                               ellipse.center.y + radius * turnedSine};
    }
    return true;
}

Point EllipsePoint(const EllipseArc& ellipse, double parameterDeg)
{
    // The angle here is the ellipse's parameter, unlike the polar angle in SampleEllipse: with a =
    // 200 and b = 100, parameter 45 gives (141.4, 70.7) before turning, which is seen from the
    // centre at about 26.6 degrees.
    const double m = host::DegToRad(parameterDeg);
    const double rotation = host::DegToRad(ellipse.rotation);
    const double along = ellipse.a * std::cos(m);
    const double across = ellipse.b * std::sin(m);
    return {ellipse.center.x + along * std::cos(rotation) - across * std::sin(rotation),
            ellipse.center.y + along * std::sin(rotation) + across * std::cos(rotation)};
}

extern "C" {

DUCTFORM_API int angle2P(Point from, Point to, double* angle) noexcept
{
    const auto direction = Direction(from, to);
    if (!direction || angle == nullptr)
        return 1;
    *angle = *direction;
    return 0;
}

DUCTFORM_API int angleArc(Point center, Point p1, Point p2, double* sweep) noexcept
{
    if (sweep == nullptr || Equal(center, p1) || Equal(center, p2) || Equal(p1, p2))
        return 1;
    // Both directions lie in (-90, 270], so they differ by less than 360 and the sweep below stays
    // above 0 and at most 360. From 135 to -45 it is 360 - 135 - 45 = 180.
    const auto first = Direction(center, p1);
    const auto second = Direction(center, p2);
    if (!first || !second)
        return 1;
    *sweep = *second > *first ? *second - *first : 360.0 - *first + *second;
    return 0;
}

DUCTFORM_API int distance2P(Point first, Point second, double* distance) noexcept
{
    if (distance == nullptr || Equal(first, second))
        return 1;
    *distance = Distance(first, second);
    return 0;
}

DUCTFORM_API int normalizeAng(double* angle) noexcept
{
    if (angle != nullptr)
        NormalizeOneStep(*angle);
    return 0;
}

DUCTFORM_API int checkAngonArc(Arcs span, double angle) noexcept
{
    return AngleOnArc(span, angle);
}

DUCTFORM_API int checkPntonArc(Point point, Arcs span) noexcept
{
    return PointOnArc(point, span);
}

DUCTFORM_API int extractPntfromEllipse(Point* points, int* count, double a, double b,
                                       double centerX, double centerY, double rotation,
                                       double start, double end, int n) noexcept
{
    if (points == nullptr || count == nullptr || n < 2 || n > kMaxSegments)
        return 1;
    const EllipseArc ellipse{{centerX, centerY}, a, b, rotation, start, end};
    // The result can be dropped: the range of n was checked above and the span is made with n + 1
    // slots, so neither reason for refusal can apply. That the array really has those slots rests
    // on the caller.
    SampleEllipse({points, static_cast<std::size_t>(n) + 1}, ellipse, n);
    *count = n + 1;
    return 0;
}

DUCTFORM_API int centerArc(Point center, double a, double b, double rotation, Point p1, Point p2,
                           Point* middle) noexcept
{
    if (middle == nullptr || Equal(center, p1) || Equal(center, p2) || Equal(p1, p2) ||
        a < kSmallestSemiAxis || b < kSmallestSemiAxis)
        return 1;
    const auto first = Direction(center, p1);
    const auto second = Direction(center, p2);
    if (!first || !second)
        return 1;
    double parameter = 0.0;  // m
    if (*first < *second) {
        parameter = (*first + *second) / 2.0 - rotation;
    } else {
        // The way from p1 to p2 passes zero here, so the plain mean points to the far side and
        // half a turn is added: 350 and 10 average to 180, which becomes 360 and then 0. Equal
        // directions count as a full turn, as in angleArc, and give the opposite side.
        parameter = (*first + *second) / 2.0 + 180.0 - rotation;
        if (parameter >= 360.0)
            parameter -= 360.0;
    }
    // Taking off the rotation can go below zero in either branch: directions 0 and 40 with a
    // rotation of 90 give -70, which becomes 290.
    if (parameter < 0.0)
        parameter += 360.0;
    *middle = EllipsePoint({center, a, b, rotation, 0.0, 0.0}, parameter);
    return 0;
}

}  // extern "C"

}  // namespace ductform::geom
