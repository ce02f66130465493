// The bent rectangular ducts (the CurveDuct family): four corner lines of the section sampled
// along the bend, rows inner bottom, outer bottom, outer top, inner top, closed in M.
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/builders/mesh_grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace kx3d {

namespace {

// One sample across the section: the inner and outer wall in the plan plane and the fraction of
// the row it lies at.
struct BendSample {
    host::Point2d inner, outer;
    double fraction = 0;
};

// The four rows from the samples: the bottom rises from 0 by the fraction of the outlet's drop
// and DiffHeight, the top from InHeight.
ElementEntity BendRows(const BentDuctSizes& duct, const std::vector<BendSample>& samples)
{
    std::vector<std::vector<host::Point3d>> rows(4);
    const double bottomRise = (duct.inHeight - duct.outHeight) / 2 + duct.diffHeight;
    const double topRise = (duct.outHeight - duct.inHeight) / 2 + duct.diffHeight;
    for (const BendSample& s : samples) {
        const double bottom = s.fraction * bottomRise;
        const double top = duct.inHeight + s.fraction * topRise;
        rows[0].emplace_back(s.inner.x, s.inner.y, bottom);
        rows[1].emplace_back(s.outer.x, s.outer.y, bottom);
        rows[2].emplace_back(s.outer.x, s.outer.y, top);
        rows[3].emplace_back(s.inner.x, s.inner.y, top);
    }
    return MakeMeshFromRows(rows, true, false);
}

// The point at radius along the direction degrees from +y towards +x.
host::Point2d AlongDirection(double radius, double degrees)
{
    return {radius * SinDeg(degrees), radius * CosDeg(degrees)};
}

// Where the ray of direction degrees meets the circle of radius fillet centred filletDistance
// from the origin along the direction centreDegrees: k + sqrt(k^2 - (L^2 - 2 L f)) with L the
// wall's distance (filletDistance + fillet); none under a negative root.
std::optional<double> FilletRadiusAt(double degrees, double centreDegrees, double filletDistance,
                                     double fillet)
{
    const double wall = filletDistance + fillet;
    const double k = filletDistance * CosDeg(degrees - centreDegrees);
    const double root = k * k - (wall * wall - 2 * wall * fillet);
    if (root < 0)
        return std::nullopt;
    return k + std::sqrt(root);
}

// The outer wall of makeCurveDuct: the radius at each direction, fillet and straight line when
// the width changes.
class OuterWallOfBend {
public:
    explicit OuterWallOfBend(const BentDuctSizes& duct)
        : m_angle(duct.angle),
          m_inlet(duct.inWidth + duct.insideRadius),
          m_outlet(duct.outWidth + duct.insideRadius)
    {
        if (duct.inWidth == duct.outWidth)
            return;
        m_kind = duct.inWidth > duct.outWidth ? Kind::Narrowing : Kind::Widening;
        if (!(duct.angle > 0 && duct.angle < 180)) {
            m_sound = false;  // the fillet formulas have no answer at 0 or 180 degrees
            return;
        }
        const double p = 90 - duct.angle;
        const double halfTurn = TanDeg((180 - duct.angle) / 2);
        if (m_kind == Kind::Narrowing) {
            m_fillet = (m_outlet / CosDeg(p) - m_inlet * TanDeg(p)) * halfTurn;
            const double centre = m_inlet - m_fillet;
            const double outletSide = m_outlet - m_fillet;
            const double a = outletSide * outletSide - 2 * outletSide * centre * SinDeg(p) +
                             centre * centre + m_outlet * m_outlet;
            m_switch =
                AcosDeg((a + centre * centre - m_fillet * m_fillet) / (2 * std::sqrt(a) * centre));
        } else {
            m_fillet = halfTurn * (m_inlet - m_outlet * SinDeg(p)) / CosDeg(p);
            const double centre = m_outlet - m_fillet;
            m_switch = AtanDeg(centre * CosDeg(p) / (SinDeg(p) * centre + m_fillet));
        }
        m_sound = std::isfinite(m_fillet) && std::isfinite(m_switch);
    }

    bool sound() const { return m_sound; }

    std::optional<double> radiusAt(double degrees) const
    {
        switch (m_kind) {
            case Kind::Even:
                return m_inlet;
            case Kind::Narrowing:
                if (degrees <= m_switch)
                    return FilletRadiusAt(degrees, 0, m_inlet - m_fillet, m_fillet);
                return m_outlet / CosDeg(m_angle - degrees);
            case Kind::Widening:
                if (degrees <= m_switch)
                    return m_inlet / CosDeg(degrees);
                return FilletRadiusAt(degrees, m_angle, m_outlet - m_fillet, m_fillet);
        }
        return std::nullopt;
    }

private:
    enum class Kind { Even, Narrowing, Widening };
    Kind m_kind = Kind::Even;
    double m_angle;
    double m_inlet;   // a': InWidth + InsideRadius
    double m_outlet;  // c': OutWidth + InsideRadius
    double m_fillet = 0;
    double m_switch = 0;  // T: the direction where fillet and line meet
    bool m_sound = true;
};

// The samples of makeCurveDuct2, 3 and 5: count = int(Angle / 5 + 1.01), the last on the x axis.
int ShortBendSamples(double angle, double step)
{
    return IntegerPart(angle / step + 1.01).value_or(0);
}

// makeCurveDuct2, 3 and 5 differ only in their walls before the final sample.
template <class InnerWall, class OuterWall>
ElementEntity SquareBend(const BentDuctSizes& duct, InnerWall inner, OuterWall outer)
{
    const int count = ShortBendSamples(duct.angle, 5.0);
    if (count < 2)
        return nullptr;
    std::vector<BendSample> samples;
    for (int j = 0; j < count - 1; ++j) {
        const double u = j * duct.angle / (count - 1);
        samples.push_back({inner(u), outer(u), static_cast<double>(j) / (count - 1)});
    }
    samples.push_back({{duct.insideRadius, 0}, {duct.outWidth + duct.insideRadius, 0}, 1.0});
    return BendRows(duct, samples);
}

// The square outer wall of makeCurveDuct2 and 3: along the inlet's outer wall, one corner
// sample while within 5 degrees past the corner's direction, then the outlet's outer wall.
auto SquareOuterWall(const BentDuctSizes& duct, bool cornerSample)
{
    const double inlet = duct.inWidth + duct.insideRadius;
    const double outlet = duct.outWidth + duct.insideRadius;
    const double corner = AtanDeg(outlet / inlet);
    return [=](double u) {
        if (u <= corner)
            return host::Point2d(inlet * TanDeg(u), inlet);
        if (cornerSample && u < corner + 5)
            return host::Point2d(outlet, inlet);
        return host::Point2d(outlet, outlet * TanDeg(90 - u));
    };
}

}  // namespace

ElementEntity makeCurveDuct(const BentDuctSizes& duct, const MeshSteps& steps)
{
    if (duct.inWidth == duct.outWidth && duct.inHeight == duct.outHeight && duct.diffHeight == 0)
        return makeCurveSquarePillar(duct.inWidth, duct.inHeight, duct.insideRadius, duct.angle);
    const OuterWallOfBend outer(duct);
    const int count = IntegerPart(duct.angle / steps.Sound().ductStepAngle).value_or(0);
    if (!outer.sound() || count < 1)
        return nullptr;
    std::vector<BendSample> samples;
    for (int j = 0; j < count; ++j) {
        const double direction = j * duct.angle / count;
        const auto radius = outer.radiusAt(direction);
        if (!radius)
            return nullptr;
        samples.push_back({AlongDirection(duct.insideRadius, direction),
                           AlongDirection(*radius, direction), static_cast<double>(j) / count});
    }
    samples.push_back({AlongDirection(duct.insideRadius, duct.angle),
                       AlongDirection(duct.outWidth + duct.insideRadius, duct.angle), 1.0});
    return BendRows(duct, samples);
}

ElementEntity makeCurveDuct2(const BentDuctSizes& duct)
{
    const double r = duct.insideRadius;
    return SquareBend(
        duct, [r](double u) { return AlongDirection(r, u); }, SquareOuterWall(duct, true));
}

ElementEntity makeCurveDuct3(const BentDuctSizes& duct)
{
    const double r = duct.insideRadius;
    // The inner wall is the chamfer x + y = R.
    auto chamfer = [r](double u) {
        const double x = r / (TanDeg(90 - u) + 1);
        return host::Point2d(x, r - x);
    };
    return SquareBend(duct, chamfer, SquareOuterWall(duct, true));
}

ElementEntity makeCurveDuct5(const BentDuctSizes& duct)
{
    const double r = duct.insideRadius;
    const double corner = AtanDeg((duct.outWidth + r) / (duct.inWidth + r));
    // The inner wall turns a square corner at (R, R), switching where the outer wall does.
    auto squareInner = [r, corner](double u) {
        return u <= corner ? host::Point2d(r * TanDeg(u), r) : host::Point2d(r, r * TanDeg(90 - u));
    };
    return SquareBend(duct, squareInner, SquareOuterWall(duct, false));
}

ElementEntity makeCurveDuct4(const BentDuctSizes& duct, double length1, double length2,
                             double flangeLength1, double flangeLength2)
{
    if (duct.outWidth > length1 || duct.inWidth > length2)
        return nullptr;
    const double r = duct.insideRadius;
    const double run1 = length1 - flangeLength1;      // L1
    const double run2 = length2 - flangeLength2;      // L2
    double cornerStart = AtanDeg((run1 - r) / run2);  // T1
    double cornerEnd = AtanDeg(run1 / (run2 - r));    // T2
    if (r == run1 && r == run2) {
        cornerStart = 0;
        cornerEnd = 90;
    }
    const int count = ShortBendSamples(duct.angle, 2.5);
    if (count < 2)
        return nullptr;
    const double innerY = run2 - duct.inWidth;
    const double innerX = run1 - duct.outWidth;
    std::vector<BendSample> samples;
    for (int j = 0; j < count - 1; ++j) {
        const double u = j * duct.angle / (count - 1);
        // The inner wall is the straight line from (0, L2 - InWidth) to (L1 - OutWidth, 0).
        const double x = innerY / (innerY / innerX + TanDeg(90 - u));
        host::Point2d outer;
        if (u <= cornerStart) {
            outer = {run2 * TanDeg(u), run2};
        } else if (u <= cornerEnd) {
            const double q = 90 * (u - cornerStart) / (cornerEnd - cornerStart);
            outer = {run1 - r + r * SinDeg(q), run2 - r + r * CosDeg(q)};
        } else {
            outer = {run1, run1 * TanDeg(90 - u)};
        }
        samples.push_back({{x, x * TanDeg(90 - u)}, outer, static_cast<double>(j) / (count - 1)});
    }
    samples.push_back({{innerX, 0}, {run1, 0}, 1.0});
    return BendRows(duct, samples);
}

ElementEntity makeCurveDuct6(const BentDuctSizes& given, double outsideRadius, double inLength,
                             double outLength, double swingNo)
{
    constexpr int kSegments = 30;
    BentDuctSizes duct = given;
    const auto swingCode = IntegerPart(swingNo + 0.01);
    if (!swingCode)
        return nullptr;
    const int swing = *swingCode;
    if (swing == 1)
        std::swap(duct.inHeight, duct.outHeight);
    const double r = duct.insideRadius;
    const double e = duct.angle;
    const double shortRun = std::min(inLength, outLength);  // Lmin
    const double longRun = std::max(inLength, outLength);   // Lmax
    const double innerArc = 2 * std::numbers::pi * r * e / 360;
    const double outerArc = 2 * std::numbers::pi * outsideRadius * e / 360;
    // Segments of the straight piece beside an arc; a zero arc has no answer.
    auto straightSegments = [](double straight, double arc) -> std::optional<int> {
        if (straight < 0.5)
            return 0;
        if (!(std::abs(arc) > 0))
            return std::nullopt;
        const auto share = IntegerPart(15 * straight / arc);
        if (!share || *share < 0)
            return std::nullopt;
        return std::min(1 + *share, 20);
    };
    const auto innerStraight = straightSegments(shortRun, innerArc);
    const auto outerStraight = straightSegments(longRun, outerArc);
    if (!innerStraight || !outerStraight)
        return nullptr;
    const int ki = *innerStraight, ko = *outerStraight;
    const bool swingMode = (duct.inWidth <= duct.outWidth && swing != 0) ||
                           (duct.inWidth > duct.outWidth && swing == 0);
    const double widthStep = duct.inWidth - duct.outWidth;
    std::vector<BendSample> samples;
    for (int j = 0; j <= kSegments; ++j) {
        host::Point2d inner, outer;
        if (swingMode) {
            const double g = duct.outWidth + r;
            inner = j < ki ? host::Point2d(shortRun * j / ki - shortRun, r)
                           : AlongDirection(r, (j - ki) * e / (kSegments - ki));
            if (j <= kSegments - ko) {
                const double t = j * e / (kSegments - ko);
                outer = {g * SinDeg(t) - shortRun, widthStep + g * CosDeg(t)};
            } else {
                const double w = longRun * (j - (kSegments - ko)) / ko;
                outer = {g * SinDeg(e) + w * CosDeg(e) - shortRun,
                         g * CosDeg(e) + widthStep - w * SinDeg(e)};
            }
        } else {
            const double g = swing == 0 ? duct.inWidth + r : duct.outWidth + r;
            if (j <= kSegments - ki) {
                inner = AlongDirection(r, j * e / (kSegments - ki));
            } else {
                const double w = shortRun * (j - (kSegments - ki)) / ki;
                inner = {r * SinDeg(e) + w * CosDeg(e), r * CosDeg(e) - w * SinDeg(e)};
            }
            if (j < ko) {
                outer = {longRun * j / ko, g};
            } else {
                const double t = (j - ko) * e / (kSegments - ko);
                outer = {g * SinDeg(t) + longRun, g * CosDeg(t)};
            }
        }
        samples.push_back({inner, outer, static_cast<double>(j) / kSegments});
    }
    return BendRows(duct, samples);
}

ElementEntity makeCurveDuct7(const BentDuctSizes& duct, double inLength, double outLength)
{
    constexpr int kSegments = 10;
    const double r = duct.insideRadius;
    const double e = duct.angle;
    const double shortRun = std::min(inLength, outLength);
    const double longRun = std::max(inLength, outLength);
    const double inlet = duct.inWidth + r;    // a'
    const double outlet = duct.outWidth + r;  // c'
    host::Point2d innerFrom, innerTo, outerFrom, outerTo;
    if (duct.inWidth > duct.outWidth) {
        innerFrom = {-shortRun, r};
        innerTo = AlongDirection(r, e);
        outerFrom = {-shortRun, inlet};
        outerTo = {longRun * CosDeg(e) + outlet * SinDeg(e) - shortRun,
                   outlet * CosDeg(e) + duct.inWidth - duct.outWidth - longRun * SinDeg(e)};
    } else {
        innerFrom = {0, r};
        innerTo = {r * SinDeg(e) + shortRun * CosDeg(e), r * CosDeg(e) - shortRun * SinDeg(e)};
        outerFrom = {0, inlet};
        outerTo = {inlet * SinDeg(e) + longRun, inlet * CosDeg(e)};
    }
    std::vector<BendSample> samples;
    for (int j = 0; j <= kSegments; ++j) {
        const double t = static_cast<double>(j) / kSegments;
        samples.push_back(
            {innerFrom + (innerTo - innerFrom) * t, outerFrom + (outerTo - outerFrom) * t, t});
    }
    return BendRows(duct, samples);
}

}  // namespace kx3d
